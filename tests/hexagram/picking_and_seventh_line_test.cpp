/*
 * Checks the hexagram picker and the seventh-line draws. Picker tests look up titles, meanings and
 * icon names by King Wen number, then write a picked hexagram into one half of a ReadingState and
 * check that half, the other half and the Do/Have flags. Seventh-line tests pin the aphorism and
 * caption string ids and show that each draw reseeds a RandomSource from the clock before drawing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "hexagram/tables.h"
#include "quillon_strings.h"
#include "hexagram/picking.h"
#include "hexagram/seventh_line.h"
#include "support/fixed_clock.h"

namespace hexagram {
namespace {

using hexagram::ReadingState;

TEST(PickerItems, TitleAndMeaningFollowKingWenOrder) {
  const hexagram::StringTable& strings = QuillonStrings();
  // Titles join the King Wen number, name and archetype; meanings come from the shared string
  // table.
  EXPECT_EQ(PickerItemTitle(1, strings), "Hexagram 1: Ch'ien (Heavenly power)");
  EXPECT_EQ(PickerItemMeaning(1, strings), strings.Load(6101));
  EXPECT_EQ(PickerItemTitle(2, strings), "Hexagram 2: Kun (Earthly power)");
  EXPECT_EQ(PickerItemMeaning(2, strings), strings.Load(6164));
  EXPECT_EQ(PickerItemTitle(14, strings), "Hexagram 14: Ta Yu (Great abundance)");
  // Icon names are "CH" plus the King Wen number, unpadded.
  EXPECT_EQ(PickerIconName(1), "CH1");
  EXPECT_EQ(PickerIconName(64), "CH64");
  for (int n = 1; n <= 64; ++n) EXPECT_FALSE(PickerItemMeaning(n, strings).empty()) << n;
}

// A reading whose other half holds something recognisable.
ReadingState CastLikeState() {
  ReadingState state;
  for (int k = 1; k <= 12; ++k) state.Lines[k] = k % 3 == 0;
  hexagram::RecomputeHexagrams(state);
  // A nonzero cast time lets tests see whether a pick disturbs it.
  state.CastTime = 0.25;
  state.DoPrimary = state.DoSecondary = true;
  return state;
}

TEST(WritePickedHexagram, KingWen3AsPrimary) {
  ReadingState state = CastLikeState();
  const ReadingState before = state;
  ASSERT_TRUE(WritePickedHexagram(state, 3, PickTarget::Primary));

  // King Wen 3 has solid first and fifth lines; written as primary it lands at internal index 54.
  const bool expected[] = {true, false, false, false, true, false};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(state.Lines[k], expected[k - 1]) << "line " << k;
  EXPECT_EQ(state.PrimaryIndex, 54);
  EXPECT_EQ(QuillonStrings().Load(hexagram::kNameStringBase + state.PrimaryIndex), "Chun");
  EXPECT_EQ(state.TrigramNames[1], "Chen");
  EXPECT_EQ(state.TrigramNames[2], "Kan");
  // Picking the primary switches DoSecondary off and sets HavePrimary.
  EXPECT_TRUE(state.DoPrimary);
  EXPECT_FALSE(state.DoSecondary);
  EXPECT_TRUE(state.HavePrimary);
  // The secondary half and the cast time are left alone.
  for (int k = 7; k <= 12; ++k) EXPECT_EQ(state.Lines[k], before.Lines[k]) << "line " << k;
  EXPECT_EQ(state.Trigrams[3], before.Trigrams[3]);
  EXPECT_EQ(state.Trigrams[4], before.Trigrams[4]);
  EXPECT_EQ(state.SecondaryIndex, before.SecondaryIndex);
  EXPECT_EQ(state.CastTime, before.CastTime);
}

TEST(WritePickedHexagram, SecondaryOnAFreshReadingLeavesThePrimaryUncomputed) {
  ReadingState state;
  ASSERT_TRUE(WritePickedHexagram(state, 1, PickTarget::Secondary));
  for (int k = 1; k <= 6; ++k) EXPECT_FALSE(state.Lines[k]);
  for (int k = 7; k <= 12; ++k) EXPECT_TRUE(state.Lines[k]);
  EXPECT_EQ(state.SecondaryIndex, 1);
  EXPECT_EQ(state.PrimaryIndex, 0);
  EXPECT_EQ(state.TrigramNames[1], "");
  EXPECT_FALSE(state.DoPrimary);
  EXPECT_TRUE(state.DoSecondary);
  EXPECT_FALSE(state.HavePrimary);
}

TEST(WritePickedHexagram, EveryNumberLandsAsItselfInEitherHalf) {
  for (int n = 1; n <= 64; ++n) {
    ReadingState state;
    // Writing one number to both halves makes them identical, so IsChanging finds no line and both
    // indices agree; KingWenFromInternal maps the index back.
    ASSERT_TRUE(WritePickedHexagram(state, n, PickTarget::Primary));
    ASSERT_TRUE(WritePickedHexagram(state, n, PickTarget::Secondary));
    EXPECT_EQ(hexagram::KingWenFromInternal(state.PrimaryIndex), n);
    EXPECT_EQ(state.SecondaryIndex, state.PrimaryIndex);
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(state.IsChanging(k)) << n << " line " << k;
  }
}

TEST(WritePickedHexagram, RefusesNumbersOutsideTheSequence) {
  // Out-of-range numbers return false before anything is written, flags included.
  for (int bad : {0, -1, 65}) {
    ReadingState state = CastLikeState();
    const ReadingState before = state;
    EXPECT_FALSE(WritePickedHexagram(state, bad, PickTarget::Primary)) << bad;
    EXPECT_EQ(state.Lines, before.Lines);
    EXPECT_EQ(state.PrimaryIndex, before.PrimaryIndex);
    EXPECT_TRUE(state.DoPrimary && state.DoSecondary);
  }
}

TEST(SeventhLineTexts, EveryAphorismAndCaptionIsThere) {
  const hexagram::StringTable& strings = QuillonStrings();
  // Aphorisms run 1 to 128 and button captions 1001 to 1019; ids 129 and 1020 are checked empty to
  // fix those ends.
  for (int id = 1; id <= 128; ++id) EXPECT_FALSE(strings.Load(id).empty()) << id;
  for (int id = 1001; id <= 1019; ++id) EXPECT_FALSE(strings.Load(id).empty()) << id;
  EXPECT_TRUE(strings.Load(129).empty());
  EXPECT_TRUE(strings.Load(1020).empty());
  EXPECT_EQ(strings.Load(2), "There is often much to be said for traditionalism.");
  EXPECT_EQ(strings.Load(126), "Silence is never broken.");
  EXPECT_EQ(strings.Load(127), "Chaos is never understood.");
  EXPECT_EQ(strings.Load(128), "?...and...?");
  EXPECT_EQ(strings.Load(1001), "Bonk");
  EXPECT_EQ(strings.Load(1007), "Press me");
  EXPECT_EQ(strings.Load(1011), "Reboot universe");
  EXPECT_EQ(strings.Load(1013), "42");
  EXPECT_EQ(strings.Load(1019), "Choice be damned");
}

TEST(SeventhLineDraws, ReseedFromTheClockAndCoverExactlyTheirRanges) {
  testing_support::FixedClock clock({2026, 12, 6, 9, 0, 0, 0});
  hexagram::RandomSource random;
  std::set<int> aphorisms, captions;
  // Stepping UTC through five seconds, one millisecond at a time, gives 5000 distinct seeds.
  for (int ms = 0; ms < 5000; ++ms) {
    clock.utc.second = ms / 1000;
    clock.utc.millisecond = ms % 1000;
    const int id = DrawAphorismId(random, clock);
    // The same moment gives the same draw: the seed comes from the clock alone.
    EXPECT_EQ(DrawAphorismId(random, clock), id);
    aphorisms.insert(id);
    captions.insert(DrawButtonCaptionId(random, clock));
  }
  // Every aphorism and caption id appears, and none outside those ranges.
  ASSERT_EQ(aphorisms.size(), 128u);
  EXPECT_EQ(*aphorisms.begin(), 1);
  EXPECT_EQ(*aphorisms.rbegin(), 128);
  ASSERT_EQ(captions.size(), 19u);
  EXPECT_EQ(*captions.begin(), 1001);
  EXPECT_EQ(*captions.rbegin(), 1019);
}

TEST(SeventhLineDraws, FirstDrawUsesTheSeedAdvancedOnce) {
  testing_support::FixedClock clock({2026, 12, 6, 0, 0, 1, 500});  // 1500 ms after midnight
  hexagram::RandomSource random;
  // Seed 1500 advanced once by the generator step; the id is 1 plus that seed scaled into 128
  // values.
  const std::uint32_t advanced = 1500u * 134775813u + 1u;
  EXPECT_EQ(DrawAphorismId(random, clock), 1 + static_cast<int>((std::uint64_t{advanced} * 128) >> 32));
}

}  // namespace
}  // namespace hexagram
