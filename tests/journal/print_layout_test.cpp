#include "journal/print_layout.h"

#include <gtest/gtest.h>

#include <tuple>

namespace journal {
namespace {

TEST(PrinterFont, ScreenOnlyFamiliesArePrintedInTheirPrinterTwins) {
  struct Case {
    const char* screen;
    const char* printed;
  };
  for (const Case& c : {Case{"Fixedsys", "Courier New"}, Case{"MS Sans Serif", "Arial"},
                        Case{"MS Serif", "Times New Roman"}, Case{"Courier", "Courier New"},
                        Case{"Terminal", "Courier New"}, Case{"Arial", "Arial"}, Case{"fixedsys", "fixedsys"},
                        Case{"Courier New", "Courier New"}}) {
    EXPECT_EQ(PrinterFontFamily(c.screen), c.printed) << c.screen;
  }
}

// A page 100 wide and 100 high, lines 10 high, every character 10 wide
// except "W" at 25: the numbers below follow from these by hand.
const PrintMetrics kPage{100, 100, 10, 10};
int Advance(char32_t c) { return c == U'W' ? 25 : 10; }

using Placed = std::tuple<int, int, int, std::u32string>;  // page, x, y, text

std::vector<Placed> Lay(const std::vector<std::u32string>& lines, int* pages = nullptr) {
  const PrintLayout layout = LayOutPrint(lines, kPage, Advance);
  if (pages != nullptr) *pages = layout.pages;
  std::vector<Placed> placed;
  for (const PrintedRun& run : layout.runs) placed.emplace_back(run.page, run.x, run.y, run.text);
  return placed;
}

TEST(PrintLayout, LinesAdvanceByTheirHeightPlusTwoAndEmptyLinesByTheHeight) {
  EXPECT_EQ(Lay({U"abc", U"", U"de", U"f"}),
            (std::vector<Placed>{{0, 0, 0, U"abc"}, {0, 0, 22, U"de"}, {0, 0, 34, U"f"}}));
}

TEST(PrintLayout, TooWideLinesBreakAfterTheLastCharacterThatFits) {
  EXPECT_EQ(Lay({U"abcdefghijkl"}), (std::vector<Placed>{{0, 0, 0, U"abcdefghij"}, {0, 0, 12, U"kl"}}));
  // A character ending exactly at the edge still fits: four "W" end at 100.
  EXPECT_EQ(Lay({U"WWWWab"}), (std::vector<Placed>{{0, 0, 0, U"WWWW"}, {0, 0, 12, U"ab"}}));
  // Not at a word boundary: the word "ab" is split.
  EXPECT_EQ(Lay({U"WWW ab"}), (std::vector<Placed>{{0, 0, 0, U"WWW a"}, {0, 0, 12, U"b"}}));
}

TEST(PrintLayout, TabsMoveToTheNextMultipleOfEightAverageWidths) {
  EXPECT_EQ(Lay({U"a\tb"}), (std::vector<Placed>{{0, 0, 0, U"a"}, {0, 80, 0, U"b"}}));
  EXPECT_EQ(Lay({U"\tab"}), (std::vector<Placed>{{0, 80, 0, U"ab"}}));
  // From 90 the next stop is 160, past the page: the line goes on below.
  EXPECT_EQ(Lay({U"abcdefghi\tz"}), (std::vector<Placed>{{0, 0, 0, U"abcdefghi"}, {0, 0, 12, U"z"}}));
}

TEST(PrintLayout, ANewPageStartsOnceThePositionPassesTheHeightLessTwoLines) {
  // Lines end at 12, 24 ... 84; 84 is past 100 - 2 * 10, so the 8th line opens page 2.
  std::vector<std::u32string> lines(8, U"x");
  int pages = 0;
  const auto placed = Lay(lines, &pages);
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(placed[6], (Placed{0, 0, 72, U"x"}));
  EXPECT_EQ(placed[7], (Placed{1, 0, 0, U"x"}));
  // Seven lines fill the page exactly: no blank page follows them.
  lines.resize(7);
  Lay(lines, &pages);
  EXPECT_EQ(pages, 1);
}

TEST(PrintLayout, NothingToPrintGivesNoPage) {
  int pages = -1;
  EXPECT_TRUE(Lay({}, &pages).empty());
  EXPECT_EQ(pages, 0);
}

}  // namespace
}  // namespace journal
