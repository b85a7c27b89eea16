// Runs quillon-tool cookie as a user would; the expected readings are put
// together from the companion's text sources.
#include <gtest/gtest.h>

#include "tool_run.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

using testing_support::Tool;
using testing_support::ToolRun;

// Line `number` (from 1) of a source file, without its line end.
std::string SourceLine(const std::string& file, int number) {
  std::ifstream in(std::string(QUILLON_SOURCE_DIR) + "/" + file, std::ios::binary);
  std::string line;
  for (int i = 0; i < number && std::getline(in, line); ++i) {
  }
  // The trailing CR is removed so CRLF sources compare like LF ones.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// The text of string `id` in a string-table source.
std::string SourceString(const std::string& file, int id) {
  std::ifstream in(std::string(QUILLON_SOURCE_DIR) + "/" + file, std::ios::binary);
  const std::string prefix = std::to_string(id) + "\t";
  for (std::string line; std::getline(in, line);) {
    // Lines hold the id, a tab and the text, and the first line with that prefix wins.
    if (line.starts_with(prefix)) return line.substr(prefix.size());
  }
  // A placeholder is returned instead of throwing, so a missing id shows up in the failed
  // comparison.
  return "(missing " + std::to_string(id) + ")";
}

// Line n of the interpretations source holds the paragraph for hexagram n.
std::string Paragraph(int kingWen) { return SourceLine("resources/nougat/interpretations.txt", kingWen); }
std::string Fortune(int id) { return SourceString("resources/strings/nougat-fortunes.txt", id); }

// The fixed closing block that ends every reading.
constexpr const char* kClosing =
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n"
    "Please note that these readings are provided for amusement only. They should not be assumed in any way to be "
    "accurateand should certainly not be used as a guide for action in your daily life.\n"
    "This reading was drawn for you by nougat, the I Ching fortune cookie.\n"
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";

// The cast time line depends on the clock; the rest is fixed by the seed.
std::string WithoutCastTime(const std::string& out) {
  // Only the first match is replaced. It has an abbreviated month with a dot, the day, a
  // four-digit year and a 12-hour time with AM or PM.
  const std::regex stamp("Cast performed at [A-Z][a-z]{2}\\. [0-9]{1,2}, [0-9]{4} [0-9]{1,2}:[0-9]{2}:[0-9]{2} [AP]M\n");
  return std::regex_replace(out, stamp, "Cast performed at (time)\n", std::regex_constants::format_first_only);
}

TEST(QuillonToolCookie, PrintsTheReadingOfTheSeededCast) {
  // Seed 0 gives lines 001100 000011: King Wen 62 (Hsiao Kuo) passing to 20 (Kuan), lines 3 to 6 changing.
  const ToolRun run = Tool("cookie --seed 0");
  ASSERT_EQ(run.exitCode, 0);
  // Each hexagram's paragraph comes from its line of the interpretations source. Each changing
  // line, from third to sixth, adds its own passage from the fortunes table.
  EXPECT_EQ(WithoutCastTime(run.out),
            "Your I Ching fortune cookie\n===========================\n\nCast performed at (time)\n"
            "Where you are:\n--------------\nHexagram name: Hsiao Kuo\n" +
                Paragraph(62) +
                "\n\n"
                "Where you're going:\n-------------------\nHexagram name: Kuan\n" +
                Paragraph(20) +
                "\n\n"
                "What you are passing through:\n-----------------------------\n"
                "As Hexagram 62 passes to 20, the following lines change:\n"
                "Third, fourth, fifth, sixth\n\n"
                "The third line's passage:\n" + Fortune(9623) + "\n"
                "The fourth line's passage:\n" + Fortune(9624) + "\n"
                "The fifth line's passage:\n" + Fortune(9625) + "\n"
                "The sixth line's passage:\n" + Fortune(9626) + "\n\n" + kClosing);
}

TEST(QuillonToolCookie, AnEqualPairHasNoPassage) {
  // Seed 23 gives lines 100000 100000: King Wen 24 (Fu) on both sides.
  const ToolRun run = Tool("cookie --seed 23");
  ASSERT_EQ(run.exitCode, 0);
  // With no changing lines, both the line list and the passages are empty, leaving three newlines
  // before the closing block.
  EXPECT_EQ(WithoutCastTime(run.out),
            "Your I Ching fortune cookie\n===========================\n\nCast performed at (time)\n"
            "Where you are:\n--------------\nHexagram name: Fu\n" +
                Paragraph(24) +
                "\n\n"
                "Where you're going:\n-------------------\nHexagram name: Fu\n" +
                Paragraph(24) +
                "\n\n"
                "What you are passing through:\n-----------------------------\n"
                "As Hexagram 24 passes to 24, the following lines change:\n\n\n" + kClosing);
}

TEST(QuillonToolCookie, BadUsageExitsTwo) {
  // Seeds are held to the same rules as cast: missing, negative or beyond 32 bits is bad usage, as
  // is an unknown option, and each exits 2 with empty stdout.
  for (const char* args : {"cookie --seed", "cookie --seed -1", "cookie --seed 4294967296", "cookie --bogus"}) {
    const ToolRun run = Tool(args);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_EQ(run.out, "") << args;
  }
  // Plain "cookie" seeds from the clock and still prints a full reading.
  const ToolRun clockSeeded = Tool("cookie");
  EXPECT_EQ(clockSeeded.exitCode, 0);
  EXPECT_TRUE(clockSeeded.out.starts_with("Your I Ching fortune cookie\n"));
}

}  // namespace
