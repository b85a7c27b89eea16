// The help file as built: the topics the program opens are there, in windows
// the file defines, and every link inside a topic leads somewhere.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <variant>

#include "archive/zip_reader.h"
#include "reading/help_links.h"
#include "shell/help_macro.h"

namespace shell {
namespace {

// The help file is an archive in the build's bin folder; its members are listed and loaded with
// the zip reader.
const std::string kHelpFile = std::string(QUILLON_BINARY_DIR) + "/bin/quillon.hlp";

// Loads one archive member and returns its bytes as text for parsing.
std::string Member(const std::string& name) {
  std::vector<std::uint8_t> bytes;
  archive::LoadArchiveMember(kHelpFile, name, bytes);
  return std::string(bytes.begin(), bytes.end());
}

// Topics whose texts ship separately; until then the viewer says so itself.
bool IsHexagramOrLineTopic(int context) {
  // Two inclusive context ranges are accepted as link targets even when no member holds them.
  return (context >= 3901 && context <= 3964) || (context >= 64011 && context <= 64646);
}

class HelpTopicsTest : public ::testing::Test {
 protected:
  // Collects the context of every member name that parses as a topic link, then parses
  // windows.txt. The ASSERT stops the test if the window definitions fail to parse.
  void SetUp() override {
    for (const auto& entry : archive::ListArchive(kHelpFile)) {
      const auto link = ParseTopicLink(entry.fileName);
      if (link) topics.insert(link->context);
    }
    const auto parsed = ParseHelpWindows(Member("windows.txt"));
    ASSERT_TRUE(std::holds_alternative<HelpWindowDefinitions>(parsed));
    windows = std::get<HelpWindowDefinitions>(parsed);
  }

  std::set<int> topics;
  HelpWindowDefinitions windows;
};

TEST_F(HelpTopicsTest, HoldsEveryTopicTheProgramOpensInAWindowItDefines) {
  using namespace reading::topic;
  for (const char* window : {"main", "linesec", "gloss"}) EXPECT_NE(FindHelpWindow(windows, window), nullptr) << window;
  // The contexts the program opens: the fixed reading::topic constants plus one topic per trigram
  // 0 to 7.
  std::set<int> opened = {kContents, kTutorial, kCharts, kGlossary, kQuestionPrompt, kSeventhLine, kOptions};
  for (int trigram = 0; trigram < 8; ++trigram) opened.insert(reading::TrigramTopic(trigram));
  for (int context : opened) EXPECT_TRUE(topics.count(context)) << "topic " << context;
}

TEST_F(HelpTopicsTest, EveryLinkLeadsToATopicAWindowOrAPlaceOnThePage) {
  // Captures the quoted target of every href in a topic page.
  const std::regex href("href=\"([^\"]*)\"");
  for (int topic : topics) {
    const std::string html = Member(TopicMemberName(topic));
    for (std::sregex_iterator it(html.begin(), html.end(), href), end; it != end; ++it) {
      const std::string target = (*it)[1];
      SCOPED_TRACE("topic " + std::to_string(topic) + " link " + target);
      // A target starting with # must match a name= anchor on the same page. Any other target must
      // parse as a topic link whose window, if named, is defined, and whose context exists or
      // falls in the accepted ranges.
      if (target.rfind('#', 0) == 0) {
        EXPECT_NE(html.find("name=\"" + target.substr(1) + "\""), std::string::npos);
        continue;
      }
      const auto link = ParseTopicLink(target);
      ASSERT_TRUE(link);
      if (!link->window.empty()) {
        EXPECT_NE(FindHelpWindow(windows, link->window), nullptr);
      }
      EXPECT_TRUE(topics.count(link->context) || IsHexagramOrLineTopic(link->context));
    }
  }
}

}  // namespace
}  // namespace shell
