/*
 * Checks the trigram and hexagram tables. Three lines, listed from the bottom, map to a trigram
 * index and name and back. Two trigrams make an internal hexagram index and split again. The King
 * Wen numbering converts both ways, each hexagram has six lines, and each has its ruling lines.
 */
#include "hexagram/tables.h"

#include <gtest/gtest.h>

#include <set>

namespace hexagram {
namespace {

TEST(TrigramFromLines, NamesTheEightFigures) {
  struct Case {
    bool bottom, middle, top;
    int index;
    const char* name;
  };
  const Case cases[] = {
      {true, true, true, 0, "Chien"},  {true, false, true, 1, "Li"},    {true, true, false, 2, "Tui"},
      {false, true, true, 3, "Sun"},   {false, false, true, 4, "Ken"},  {false, true, false, 5, "Kan"},
      {true, false, false, 6, "Chen"}, {false, false, false, 7, "Kun"},
  };
  for (const Case& c : cases) {
    const Trigram t = TrigramFromLines(c.bottom, c.middle, c.top);
    EXPECT_EQ(t.index, c.index) << c.name;
    EXPECT_EQ(t.name, c.name);
    const auto lines = LinesOfTrigram(c.index);
    EXPECT_EQ(lines, (std::array<bool, 3>{c.bottom, c.middle, c.top})) << c.name;
  }
}

// The cases fit index = lower * 8 + upper + 1: (1, 0) gives 8 + 0 + 1 = 9, and (7, 7) gives 56 + 7
// + 1 = 64.
TEST(HexagramNumbering, InternalIndexFollowsTrigrams) {
  EXPECT_EQ(HexagramIndex(0, 0), 1);
  EXPECT_EQ(HexagramIndex(0, 1), 2);
  EXPECT_EQ(HexagramIndex(1, 0), 9);
  EXPECT_EQ(HexagramIndex(7, 7), 64);
  EXPECT_EQ(KingWenFromInternal(2), 14);
  // LowerTrigramOf and UpperTrigramOf must invert HexagramIndex for all 64 indexes.
  for (int i = 1; i <= 64; ++i) {
    EXPECT_EQ(HexagramIndex(LowerTrigramOf(i), UpperTrigramOf(i)), i);
  }
}

// Both mappings must reach 64 distinct values from 1 to 64 and undo each other, so neither table
// has a gap or a duplicate.
TEST(HexagramNumbering, KingWenTablesArePermutationsAndInverses) {
  std::set<int> kingWens, internals;
  for (int i = 1; i <= 64; ++i) {
    kingWens.insert(KingWenFromInternal(i));
    internals.insert(InternalFromKingWen(i));
    EXPECT_EQ(KingWenFromInternal(InternalFromKingWen(i)), i);
    EXPECT_EQ(InternalFromKingWen(KingWenFromInternal(i)), i);
  }
  EXPECT_EQ(kingWens.size(), 64u);
  EXPECT_EQ(internals.size(), 64u);
  EXPECT_EQ(*kingWens.begin(), 1);
  EXPECT_EQ(*kingWens.rbegin(), 64);
}

TEST(LinesOfHexagram, GivesTheTraditionalFigures) {
  using L = HexagramLines;
  EXPECT_EQ(LinesOfHexagram(1), (L{true, true, true, true, true, true}));
  EXPECT_EQ(LinesOfHexagram(64), (L{false, false, false, false, false, false}));
  // King Wen 3: solid, broken, broken, broken, solid, broken from the bottom.
  EXPECT_EQ(LinesOfHexagram(InternalFromKingWen(3)), (L{true, false, false, false, true, false}));
  // King Wen 15, Khien: only line 3 solid.
  EXPECT_EQ(LinesOfHexagram(40), (L{false, false, true, false, false, false}));
}

TEST(RulingLines, MatchTheTablePerLine) {
  // Internal indexes ruled by each line, as listed by line.
  const std::set<int> byLine[6] = {
      {24, 49, 51, 54, 55, 56},
      {8, 9, 10, 12, 13, 14, 16, 18, 24, 25, 27, 31, 36, 39, 43, 45, 47, 48, 52, 57, 64},
      {40},
      {7, 27, 35, 59, 63},
      {1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 28, 29, 30, 32,
       33, 34, 35, 36, 38, 39, 41, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 57, 58, 59, 60, 62},
      {5, 13, 26, 37, 42, 53, 60, 61},
  };
  // Every hexagram needs at least one ruling line, and IsRulingLine, with lines numbered 1 to 6,
  // must agree with the per-line sets. 24 sits in the first two sets, so a hexagram may have more
  // than one.
  for (int index = 1; index <= 64; ++index) {
    EXPECT_NE(RulingLineMask(index), 0u) << index;
    for (int line = 1; line <= 6; ++line) {
      EXPECT_EQ(IsRulingLine(index, line), byLine[line - 1].count(index) == 1) << index << " line " << line;
    }
  }
}

}  // namespace
}  // namespace hexagram
