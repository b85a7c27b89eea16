// Runs the quillon-tool program as a user would.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct ToolRun {
  int exitCode;
  std::string out;
};

ToolRun Tool(const std::string& args) {
  const std::string command = std::string(QUILLON_TOOL) + " " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(QuillonToolCast, PrintsLinesAndOverview) {
  const ToolRun run = Tool("cast --seed 22 --method modern --no-duplicates");
  ASSERT_EQ(run.exitCode, 0);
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
  const ToolRun clockSeeded = Tool("cast");
  EXPECT_EQ(clockSeeded.exitCode, 0);
  EXPECT_EQ(clockSeeded.out.rfind("Lines: ", 0), 0u);
}

TEST(QuillonToolCast, BadUsageExitsTwo) {
  for (const char* args : {"", "nonsense", "cast --seed", "cast --seed -1", "cast --seed 4294967296",
                           "cast --seed 12x", "cast --method Coin", "cast --method", "cast --bogus"}) {
    const ToolRun run = Tool(args);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_EQ(run.out, "") << args;
  }
}

}  // namespace
