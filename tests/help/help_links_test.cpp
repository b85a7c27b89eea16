/*
 * Checks the help link helpers: the arithmetic that maps hexagram lines and trigrams to topic
 * numbers, the JC macro text built for each window, and that each Show helper hands exactly one
 * macro to a HelpViewer. A recording viewer keeps the parent, file and macro of every call so they
 * can be read back in order.
 */
#include "help/help_links.h"

#include <gtest/gtest.h>

#include <vector>

namespace help {
namespace {

struct RecordedCall {
  help::HelpParent parent;
  std::string file;
  std::string macro;
};

class RecordingViewer : public help::HelpViewer {
 public:
  void RunMacro(help::HelpParent parent, const std::string& helpFile, const std::string& macro) override {
    calls.push_back({parent, helpFile, macro});
  }
  std::vector<RecordedCall> calls;
};

TEST(HelpLinks, ContextNumbers) {
  EXPECT_EQ(LineTopic(2, 3), 64023);
  EXPECT_EQ(LineTopic(64, 1), 64641);
  EXPECT_EQ(LineTopic(40, 6), 64406);
  EXPECT_EQ(LineTopic(1, 1), 64011);
  // Trigram topics are 43000 plus the trigram number.
  EXPECT_EQ(TrigramTopic(1), 43001);
  EXPECT_EQ(TrigramTopic(7), 43007);
  EXPECT_EQ(PictogramTopic(2), 3914);
  EXPECT_EQ(PictogramTopic(64), 3902);
  EXPECT_EQ(PictogramTopic(0), 3900);
}

TEST(HelpLinks, MacroStrings) {
  EXPECT_EQ(LineWindowMacro("quillon.hlp", 43001), "JC(`quillon.hlp>linesec',43001)");
  // Only the base name of the help file goes into the line-window macro, whatever the path looks
  // like; the glossary macro keeps the full path.
  EXPECT_EQ(LineWindowMacro("C:\\apps\\quillon.hlp", 64023), "JC(`quillon.hlp>linesec',64023)");
  EXPECT_EQ(LineWindowMacro("C:quillon.hlp", 1), "JC(`quillon.hlp>linesec',1)");
  EXPECT_EQ(LineWindowMacro("/opt/q/quillon.hlp", 1), "JC(`quillon.hlp>linesec',1)");
  EXPECT_EQ(MainWindowMacro(999), "JC(`',999)");
  EXPECT_EQ(GlossaryMacro("C:\\apps\\quillon.hlp"), "JC(`C:\\apps\\quillon.hlp>gloss',91993)");
}

TEST(HelpLinks, BuildersCallTheViewer) {
  RecordingViewer viewer;
  ShowTopicInLineWindow(viewer, "quillon.hlp", 53834);
  ShowTopic(viewer, "quillon.hlp", topic::kContents);
  ShowGlossary(viewer, "quillon.hlp");
  ASSERT_EQ(viewer.calls.size(), 3u);
  EXPECT_EQ(viewer.calls[0].macro, "JC(`quillon.hlp>linesec',53834)");
  // The line window opens from the main window, while the glossary opens from the reading window.
  EXPECT_EQ(viewer.calls[0].parent, help::HelpParent::MainWindow);
  EXPECT_EQ(viewer.calls[1].macro, "JC(`',999)");
  EXPECT_EQ(viewer.calls[2].macro, "JC(`quillon.hlp>gloss',91993)");
  EXPECT_EQ(viewer.calls[2].parent, help::HelpParent::ReadingWindow);
  for (const auto& call : viewer.calls) EXPECT_EQ(call.file, "quillon.hlp");
}

}  // namespace
}  // namespace help
