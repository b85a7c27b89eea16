// Runs the quillon-tool program as a user would.
#include <gtest/gtest.h>

#include "tool_run.h"

#include <array>
#include <cstdio>
#include <regex>
#include <string>
#include <sys/wait.h>

namespace {

using testing_support::Tool;
using testing_support::ToolRun;

TEST(QuillonToolCast, PrintsLinesAndOverview) {
  // The seed, the method and --no-duplicates together fix the cast, so the whole output can be
  // compared.
  const ToolRun run = Tool("cast --seed 22 --method modern --no-duplicates");
  ASSERT_EQ(run.exitCode, 0);
  // The Lines value holds twelve digits, six for each of the two hexagrams that follow.
  EXPECT_EQ(run.out,
            "Lines: 110000110110\n"
            "Overview of reading:\n"
            "===================\n"
            "As Lin passes to Tui, the following lines change:\n"
            "Fourth, fifth\n"
            "\n"
            "Primary hexagram: Lin (hexagram 19)\n"
            "  Trigrams: Kun over Tui\n"
            "  Archetype: Approach\n"
            "  General meaning: The earth above the lake. The symbol of drawing near.\n"
            "\n"
            "Secondary hexagram: Tui (hexagram 58)\n"
            "  Trigrams: Tui over Tui\n"
            "  Archetype: Joy\n"
            "  General meaning: The doubled lake. The symbol of joyousness shared.\n"
            "\n");
}

TEST(QuillonToolCast, MethodsAndSeedsSelectTheCast) {
  struct Case {
    const char* args;
    const char* firstLine;
  };
  const Case cases[] = {
      {"cast --seed 0 --method coin", "Lines: 001100100001\n"},
      {"cast --method yarrow --seed 4294967295", "Lines: 101100011011\n"},
      {"cast --seed 22", "Lines: 110000110000\n"},  // modern by default, duplicates allowed
  };
  for (const Case& c : cases) {
    const ToolRun run = Tool(c.args);
    EXPECT_EQ(run.exitCode, 0) << c.args;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), c.firstLine) << c.args;
  }
  // Without --seed the cast follows the clock, so only the start of the output is checked.
  const ToolRun clockSeeded = Tool("cast");
  EXPECT_EQ(clockSeeded.exitCode, 0);
  EXPECT_EQ(clockSeeded.out.rfind("Lines: ", 0), 0u);
}

TEST(QuillonToolCast, BadUsageExitsTwo) {
  // Bad usage covers a missing or out-of-range seed, a seed with trailing letters, a method name
  // in the wrong case, a missing subcommand and unknown options.
  for (const char* args : {"", "nonsense", "cast --seed", "cast --seed -1", "cast --seed 4294967296",
                           "cast --seed 12x", "cast --method Coin", "cast --method", "cast --bogus", "--bogus"}) {
    const ToolRun run = Tool(args);
    EXPECT_EQ(run.exitCode, 2) << args;
    // Usage errors exit 2 and print nothing to stdout.
    EXPECT_EQ(run.out, "") << args;
  }
}

TEST(QuillonToolCast, HelpAndVersionAnswerAndExitZero) {
  const ToolRun help = Tool("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("usage: quillon-tool cast ", 0), 0u) << help.out;
  const ToolRun version = Tool("--version");
  EXPECT_EQ(version.exitCode, 0);
  // The version answer is three dot-separated numbers followed by one newline.
  EXPECT_TRUE(std::regex_match(version.out, std::regex("quillon-tool [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << version.out;
}

}  // namespace
