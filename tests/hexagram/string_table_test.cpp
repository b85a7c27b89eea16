/*
 * Checks StringTable lookups by numeric id and the texts in the shared table that QuillonStrings()
 * returns. An id with no entry reads back as an empty string. Each of the 64 name, theme and
 * meaning slots must hold text, and every meaning must contain ". The symbol of ".
 */
#include "hexagram/string_table.h"

#include <gtest/gtest.h>

#include "quillon_strings.h"

namespace hexagram {
namespace {

TEST(StringTable, MissingIdReadsEmpty) {
  const StringEntry entries[] = {{1, "one"}, {5, "five"}};
  const StringTable table(entries);
  EXPECT_EQ(table.Load(5), "five");
  // Ids between two present ids (3) and past the last one (6) both give the empty string rather
  // than failing.
  EXPECT_EQ(table.Load(3), "");
  EXPECT_EQ(table.Load(6), "");
  // The shared table must also hold nothing at 4100 and 6165.
  EXPECT_EQ(QuillonStrings().Load(4100), "");
  EXPECT_EQ(QuillonStrings().Load(6165), "");
}

TEST(QuillonStrings, HoldsTheHexagramTexts) {
  const StringTable& strings = QuillonStrings();
  EXPECT_EQ(strings.Load(4102), "Ta Yu");
  EXPECT_EQ(strings.Load(5102), "Great abundance");
  EXPECT_EQ(strings.Load(4104), "Hsiao C'hu");
  EXPECT_EQ(strings.Load(4143), "K'un");
  EXPECT_EQ(strings.Load(4164), "Kun");
  EXPECT_EQ(strings.Load(6101), "Heaven, king, father, creativity. The symbol of firmness.");
  EXPECT_EQ(strings.Load(6104), "Minor restraint. The symbol of mild taming force.");
  EXPECT_EQ(strings.Load(6141), "Conflict. The symbol of contention.");
  EXPECT_EQ(strings.Load(6110), "Clinging, brightness. The symbol of adherence, or of fire and light.");
  EXPECT_EQ(strings.Load(6164), "Earth. People. Mother. The symbol of submission.");
  for (int i = 1; i <= 64; ++i) {
    EXPECT_FALSE(strings.Load(kNameStringBase + i).empty()) << i;
    EXPECT_FALSE(strings.Load(kThemeStringBase + i).empty()) << i;
    EXPECT_NE(strings.Load(kMeaningStringBase + i).find(". The symbol of "), std::string::npos) << i;
  }
}

}  // namespace
}  // namespace hexagram
