/*
 * Exercises the reading of help macros and links. ParseHelpMacro turns a JC macro into a HelpJump
 * of file, window and context number, or into a HelpMacroError. ParseTopicLink reads link targets,
 * and ResolveHelpFile picks the file a jump means. ParseHelpWindows reads the window list, which
 * FindHelpWindow then searches by name without regard to case.
 */
#include "help/help_macro.h"

#include <gtest/gtest.h>

namespace help {
namespace {

struct MacroCase {
  const char* macro;
  HelpJump expected;
};

TEST(HelpMacro, ReadsJumpMacros) {
  // Window names come back lower-cased, and an empty file or window part stays empty. The long
  // name jumpcontext, with double quotes and blanks around each part, reads the same as JC.
  const MacroCase cases[] = {
      {"JC(`quillon.hlp>linesec',64023)", {"quillon.hlp", "linesec", 64023}},
      {"JC(`',999)", {"", "", 999}},
      {"JC(`C:\\apps\\quillon.hlp>gloss',91993)", {"C:\\apps\\quillon.hlp", "gloss", 91993}},
      {"JC(`>GLOSS',91993)", {"", "gloss", 91993}},
      {"JC(`quillon.hlp',0)", {"quillon.hlp", "", 0}},
      {"  jumpcontext ( \"quillon.hlp > linesec\" , 43001 ) ", {"quillon.hlp", "linesec", 43001}},
  };
  for (const auto& c : cases) {
    const auto result = ParseHelpMacro(c.macro);
    ASSERT_TRUE(std::holds_alternative<HelpJump>(result)) << c.macro;
    EXPECT_EQ(std::get<HelpJump>(result), c.expected) << c.macro;
  }
}

TEST(HelpMacro, RefusesOtherTextWithAReason) {
  const char* bad[] = {
      "",
      "JI(`quillon.hlp',999)",        // another macro
      "JC(quillon.hlp,999)",          // unquoted file part
      "JC(`quillon.hlp,999)",         // unclosed quote
      "JC(`',)",                      // no number
      "JC(`',-5)",                    // not a context number
      "JC(`',99999999999)",           // beyond int
      "JC(`',12a)",
      "JC(`',999",                    // no closing parenthesis
      "JC(`',999) extra",
      "JC(`quillon.hlp>',999)",       // empty window name
  };
  for (const char* macro : bad) {
    const auto result = ParseHelpMacro(macro);
    ASSERT_TRUE(std::holds_alternative<HelpMacroError>(result)) << macro;
    // Every refusal carries the phrase the viewer shows, whatever the cause.
    EXPECT_NE(std::get<HelpMacroError>(result).message.find("cannot be carried out"), std::string::npos);
  }
}

TEST(HelpMacro, ReadsTopicLinks) {
  // A link is a bare context number, optionally with a .htm suffix in any case, or a window name
  // and a number joined by a colon; the window name is lowered.
  EXPECT_EQ(ParseTopicLink("43001"), (HelpJump{"", "", 43001}));
  EXPECT_EQ(ParseTopicLink("43001.HTM"), (HelpJump{"", "", 43001}));
  EXPECT_EQ(ParseTopicLink("Gloss:91993"), (HelpJump{"", "gloss", 91993}));
  // A colon with no window, a name with no number, a URL and an empty string all give an empty
  // result.
  EXPECT_FALSE(ParseTopicLink("https://example.org"));
  EXPECT_FALSE(ParseTopicLink(":999"));
  EXPECT_FALSE(ParseTopicLink("topic.htm"));
  EXPECT_FALSE(ParseTopicLink(""));
}

TEST(HelpMacro, ResolvesTheHelpFile) {
  // Empty file part: the current help file; a bare name lives beside the program.
  EXPECT_EQ(ResolveHelpFile("", "quillon.hlp", "/opt/q/bin"), "/opt/q/bin/quillon.hlp");
  EXPECT_EQ(ResolveHelpFile("", "/data/quillon.hlp", "/opt/q/bin"), "/data/quillon.hlp");
  // The bare name the line-window macro carries means the current file.
  EXPECT_EQ(ResolveHelpFile("QUILLON.HLP", "/data/quillon.hlp", "/opt/q/bin"), "/data/quillon.hlp");
  // Any other bare name is looked for in the program directory, and a trailing slash there gives
  // no doubled slash; a path with a directory is used as it stands.
  EXPECT_EQ(ResolveHelpFile("other.hlp", "/data/quillon.hlp", "/opt/q/bin/"), "/opt/q/bin/other.hlp");
  EXPECT_EQ(ResolveHelpFile("C:\\apps\\quillon.hlp", "quillon.hlp", "/opt/q/bin"), "C:\\apps\\quillon.hlp");
  EXPECT_EQ(TopicMemberName(24900), "24900.htm");
}

TEST(HelpMacro, ReadsTheWindowList) {
  // Lines starting with # and blank lines are skipped, and both CRLF and LF end a line. Blanks
  // around fields are trimmed, and an empty title is allowed.
  const auto result = ParseHelpWindows(
      "# name|title|width|height\r\n"
      "main|I Ching Help|640|480\r\n"
      "\n"
      "LineSec | Line interpretation | 480 | 360\n"
      "gloss||420|400");
  ASSERT_TRUE(std::holds_alternative<HelpWindowDefinitions>(result));
  const auto& windows = std::get<HelpWindowDefinitions>(result);
  EXPECT_EQ(windows.size(), 3u);
  ASSERT_NE(FindHelpWindow(windows, "LINESEC"), nullptr);
  EXPECT_EQ(*FindHelpWindow(windows, "linesec"), (HelpWindowDefinition{"Line interpretation", 480, 360}));
  EXPECT_EQ(*FindHelpWindow(windows, "gloss"), (HelpWindowDefinition{"", 420, 400}));
  EXPECT_EQ(FindHelpWindow(windows, "other"), nullptr);

  // Refused lines have three or five fields, an empty name, a non-numeric size or a zero size. The
  // message starts with the one-based line number, which is 2 because the comment line counts.
  for (const char* bad : {"main|t|640", "main|t|640|480|9", "|t|640|480", "main|t|wide|480", "main|t|640|0"}) {
    const auto refused = ParseHelpWindows(std::string("# list\n") + bad);
    ASSERT_TRUE(std::holds_alternative<HelpMacroError>(refused)) << bad;
    EXPECT_EQ(std::get<HelpMacroError>(refused).message.rfind("Line 2 ", 0), 0u) << bad;
  }
}

}  // namespace
}  // namespace help
