// The hexagram texts behind the generated help topics: how a source is read,
// what a faulty one is told, and that the tool stops the build on a gap.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <variant>

#include "help-topics/hexagram_source.h"
#include "help-topics/topic_pages.h"
#include "support/temp_dir.h"

namespace help_topics {
namespace {

// Every section in order, two lines each: the heading of section k (from 0)
// stands on line 2k + 1, its text on line 2k + 2; 30 lines in all.
std::string WellFormed() {
  std::string text;
  // Each section adds its bracketed heading line and one text line, so the section order and the
  // line numbers the fault cases expect both come from SectionNames().
  for (const auto& name : SectionNames()) text += "[" + name + "]\nText of " + name + ".\n";
  return text;
}

// Only the first occurrence is replaced. A missing fragment is recorded as a non-fatal failure
// naming it, and the text comes back unchanged so the remaining checks still run.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(HexagramSource, ReadsSectionsParagraphsAndComments) {
  // The commentary is given CRLF line ends, a comment line, a doubled space, a tab-indented
  // continuation and two blank lines before the second paragraph.
  const std::string source = Replaced(WellFormed(), "Text of commentary.\n",
                                      "# a note for the writer\r\nFirst  paragraph,\r\n\tgoes on.\r\n\r\n\r\n"
                                      "Second paragraph.\r\n");
  const auto parsed = ParseHexagramSource(source, "01.txt");
  ASSERT_TRUE(std::holds_alternative<HexagramText>(parsed)) << std::get<SourceError>(parsed).Text();
  const auto& text = std::get<HexagramText>(parsed);
  // The comment line is dropped and the line ends are gone. The wrapped line is joined with one
  // space while the doubled space inside the line stays, and the two blank lines make a single
  // paragraph break.
  EXPECT_EQ(text.commentary, (Paragraphs{"First  paragraph, goes on.", "Second paragraph."}));
  EXPECT_EQ(text.judgment, Paragraphs{"Text of judgment."});
  EXPECT_EQ(text.lines[0], Paragraphs{"Text of line 1."});
  EXPECT_EQ(text.changing[5], Paragraphs{"Text of line 6 changing."});
}

TEST(HexagramSource, NamesTheLineOfEachFault) {
  struct Case {
    const char* what;
    std::string source;
    int line;
    const char* message;
  };
  const std::string good = WellFormed();
  const Case cases[] = {
      {"last section missing", Replaced(good, "[line 6 changing]\nText of line 6 changing.\n", ""), 28,
       "section [line 6 changing] is missing"},
      {"empty file", "", 1, "section [judgment] is missing"},
      {"empty section", Replaced(good, "Text of image.\n", "\n# nothing yet\n"), 3, "section [image] is empty"},
      {"last section empty", Replaced(good, "Text of line 6 changing.\n", ""), 29,
       "section [line 6 changing] is empty"},
      {"out of order", Replaced(good, "[image]", "[commentary]"), 3,
       "expected section [image] here, found [commentary]"},
      {"unknown section", Replaced(good, "[line 2]", "[line two]"), 11, "found [line two] (no such section)"},
      {"repeated section", good + "[line 6 changing]\nAgain.\n", 31, "after the last section"},
      {"text before the first section", "Hello.\n" + good, 1, "text before the first section [judgment]"},
      {"unclosed heading", Replaced(good, "[image]", "[image"), 3, "must end with \"]\""},
      {"non-ASCII text", Replaced(good, "Text of judgment.", "Text of judgment \xE2\x80\x94 fancy."), 2,
       "not plain ASCII (byte 0xE2 in column 18)"},
      {"control character", Replaced(good, "Text of image.", "Text\x0c of image."), 4, "a control character"},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseHexagramSource(c.source, "dir/07.txt");
    // This is an ASSERT, so the first case that parses stops the whole test.
    ASSERT_TRUE(std::holds_alternative<SourceError>(parsed)) << c.what;
    const auto& error = std::get<SourceError>(parsed);
    EXPECT_EQ(error.line, c.line) << c.what << ": " << error.Text();
    EXPECT_NE(error.message.find(c.message), std::string::npos) << c.what << ": " << error.Text();
    // rfind at position 0 checks that Text() starts with "path:line: ".
    EXPECT_EQ(error.Text().rfind("dir/07.txt:" + std::to_string(c.line) + ": ", 0), 0u) << error.Text();
  }
}

TEST(HexagramSource, PagesEscapeTextAndKeepToAscii) {
  // The apostrophe is expected to pass through unescaped.
  EXPECT_EQ(EscapeHtml("a < b & \"c\" > d's"), "a &lt; b &amp; &quot;c&quot; &gt; d's");
  // Multi-byte UTF-8 becomes decimal character references, which keeps the page ASCII.
  EXPECT_EQ(EscapeHtml("caf\xC3\xA9 \xE2\x80\x94"), "caf&#233; &#8212;");
  // A truncated sequence throws instead of being copied into the page.
  EXPECT_THROW(EscapeHtml("bad \xC3"), std::invalid_argument);
}

// The tool as the build runs it.
int RunTool(const std::string& args) {
  // Stderr joins stdout in the pipe, and both are drained unread.
  const std::string command = std::string(HELP_TOPICS_TOOL) + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::array<char, 4096> buffer;
  // The output is read to the end so the tool can't stall on a full pipe before pclose waits for
  // it.
  while (std::fread(buffer.data(), 1, buffer.size(), pipe) > 0) {
  }
  const int status = pclose(pipe);
  // A tool ended by a signal reports -1, which the != 0 check also treats as failure.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HelpTopicsTool, FailsAndWritesNothingWhileATextIsMissing) {
  testing_support::TempDir dir;
  const std::string sources = dir.File("texts");
  std::filesystem::create_directories(sources);
  testing_support::WriteAll(dir.File("texts/01.txt"), WellFormed());
  // Only 01.txt exists, so a full run must fail.
  EXPECT_NE(RunTool(sources + " " + dir.File("out")), 0);
  // A failed run must not leave an output directory.
  EXPECT_FALSE(std::filesystem::exists(dir.File("out")));
  // Trying out the texts written so far: only hexagram 1 and its lines.
  EXPECT_EQ(RunTool("--partial " + sources + " " + dir.File("out")), 0);
  // These two pages are expected from 01.txt, and the third page below must not be written.
  EXPECT_TRUE(std::filesystem::exists(dir.File("out/3901.htm")));
  EXPECT_TRUE(std::filesystem::exists(dir.File("out/64016.htm")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("out/3902.htm")));
}

}  // namespace
}  // namespace help_topics
