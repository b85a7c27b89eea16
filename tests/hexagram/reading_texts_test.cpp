/*
 * Checks the text built from a reading: dates, cast times, changing-line lists, the stamp added at
 * cast time, and the overview. StateOf copies the line patterns of two hexagram indices into the
 * halves of a ReadingState and recomputes it, as a cast would. RefreshCaptions then fills the
 * captions the overview reads. OverviewText and OverviewPieces are checked on the same state, with
 * the pieces in a fixed order of fifteen.
 */
#include "hexagram/reading_texts.h"

#include <gtest/gtest.h>

#include "hexagram/tables.h"
#include "quillon_strings.h"
#include "support/fixed_clock.h"

namespace hexagram {
namespace {

using testing_support::FixedClock;

// Counts only the missing-cast-time warning; every other hook does nothing.
class WarningCounter : public CastSideSteps {
 public:
  void InsertTimeStamp() override {}
  void PromptForQuestion() override {}
  void ShowCenteringMessage() override {}
  void RefuseSecondaryCast() override {}
  void WarnNoCastTime() override { ++warnings; }
  int warnings = 0;
};

// Puts the two figures into the state as a cast would leave them.
ReadingState StateOf(int primary, int secondary) {
  ReadingState state;
  const auto upper = LinesOfHexagram(primary);
  const auto lower = LinesOfHexagram(secondary);
  for (int k = 1; k <= 6; ++k) {
    state.Lines[k] = upper[k - 1];
    state.Lines[k + 6] = lower[k - 1];
  }
  state.DoPrimary = state.DoSecondary = true;
  RecomputeHexagrams(state);
  return state;
}

TEST(DateText, UsesTheFixedEnglishMonths) {
  // Months are abbreviated with a period even when short, and the day is not padded.
  EXPECT_EQ(DateText(1998, 5, 1), "May. 1, 1998");
  EXPECT_EQ(DateText(2026, 12, 31), "Dec. 31, 2026");
  EXPECT_EQ(DateText(2026, 1, 6), "Jan. 6, 2026");
  EXPECT_EQ(DateText(FixedClock({2026, 12, 6, 0, 0, 0, 0})), "Dec. 6, 2026");
}

TEST(TimeText, FormatsTheCastTime) {
  // Twelve-hour clock: hour 0 prints as 12 AM and hour 12 as 12 PM; minutes and seconds are
  // padded.
  EXPECT_EQ(DefaultLongTime(22, 14, 32), "10:14:32 PM");
  EXPECT_EQ(DefaultLongTime(0, 5, 9), "12:05:09 AM");
  EXPECT_EQ(DefaultLongTime(12, 0, 0), "12:00:00 PM");
  const double castTime = TimeOfDayFraction({2026, 1, 1, 22, 14, 32, 999});
  // 999 ms does not round the seconds up.
  EXPECT_EQ(TimeText(castTime, DefaultLongTime), "10:14:32 PM");
}

TEST(ChangingLinesText, ListsOrdinals) {
  struct Case {
    unsigned changing;  // bit k-1 for line k
    const char* text;
  };
  const Case cases[] = {
      {0, ""},
      {0b100000, "Sixth"},
      {0b100110, "Second, third, sixth"},
      {0b111111, "First, second, third, fourth, fifth, sixth"},
  };
  for (const Case& c : cases) {
    ReadingState state;
    // Only the secondary half is set against an all-broken primary, so every set bit is a changing
    // line.
    for (int k = 1; k <= 6; ++k) state.Lines[k + 6] = (c.changing >> (k - 1)) & 1;
    // Ordinals come in line order, comma-joined, first one capitalised; no changing line gives an
    // empty string.
    EXPECT_EQ(ChangingLinesText(state), c.text);
  }
}

TEST(CastStampText, CarriesTheCastTimeOrWarnsAndStampsTheDate) {
  FixedClock clock({2026, 12, 6, 9, 0, 0, 0});
  WarningCounter steps;
  ReadingState state;
  // With CastTime 0 the stamp says "on" with only the clock's date, and calls the warning hook
  // once per call.
  EXPECT_EQ(CastStampText(state, clock, DefaultLongTime, steps), "Cast performed on Dec. 6, 2026\r\n");
  EXPECT_EQ(steps.warnings, 1);
  EXPECT_EQ(CastStampText(state, clock, DefaultLongTime, steps), "Cast performed on Dec. 6, 2026\r\n");
  EXPECT_EQ(steps.warnings, 2);
  // CopyStampText never warns and prints the zero cast time as midnight.
  EXPECT_EQ(CopyStampText(state, clock, DefaultLongTime), "Cast performed at Dec. 6, 2026 12:00:00 AM\r\n");

  state.CastTime = TimeOfDayFraction({2026, 12, 6, 22, 14, 32, 0});
  // A set cast time gives the date from the clock and the time from CastTime, with no warning.
  EXPECT_EQ(CastStampText(state, clock, DefaultLongTime, steps), "Cast performed at Dec. 6, 2026 10:14:32 PM\r\n");
  EXPECT_EQ(steps.warnings, 2);
}

TEST(Overview, DescribesBothHexagrams) {
  // StateOf takes internal indices; 2 and 9 come out as King Wen 14 and 13, which differ in lines
  // two and five.
  const ReadingState state = StateOf(2, 9);  // Ta Yu passing to T'ung Jen
  ReadingCaptions captions;
  RefreshCaptions(captions, state, QuillonStrings());
  EXPECT_EQ(OverviewText(state, captions),
            "Overview of reading:\r\n"
            "===================\r\n"
            "As Ta Yu passes to T'ung Jen, the following lines change:\r\n"
            "Second, fifth\r\n"
            "\r\n"
            "Primary hexagram: Ta Yu (hexagram 14)\r\n"
            "  Trigrams: Li over Chien\r\n"
            "  Archetype: Great abundance\r\n"
            "  General meaning: Fire high in the heavens. The symbol of great possession held with modesty.\r\n"
            "\r\n"
            "Secondary hexagram: T'ung Jen (hexagram 13)\r\n"
            "  Trigrams: Chien over Li\r\n"
            "  Archetype: Union with people\r\n"
            "  General meaning: Fire rising to heaven. The symbol of fellowship in the open.\r\n"
            "\r\n");
  // One piece per line of the text above.
  EXPECT_EQ(OverviewPieces(state, captions).size(), 15u);
}

TEST(Overview, ShowsUnshownHalvesAsNotSelected) {
  ReadingCaptions captions;
  ReadingState fresh;
  const auto before = OverviewPieces(fresh, captions);
  // Default captions read "(Not selected)" with index 0, and with no changing lines the list piece
  // is a bare line break.
  EXPECT_EQ(before[2], "As (Not selected) passes to (Not selected), the following lines change:\r\n");
  EXPECT_EQ(before[3], "\r\n");
  EXPECT_EQ(before[5], "Primary hexagram: (Not selected) (hexagram 0)\r\n");
  EXPECT_EQ(before[6], "  Trigrams: \r\n");

  // Primary-only cast on a fresh window: the secondary lines are all broken.
  ReadingState state = StateOf(1, 64);
  state.DoSecondary = false;
  RefreshCaptions(captions, state, QuillonStrings());
  const auto after = OverviewPieces(state, captions);
  EXPECT_EQ(after[5], "Primary hexagram: Ch'ien (hexagram 1)\r\n");
  // With DoSecondary off the name shows as not selected, though the number still follows the
  // lines.
  EXPECT_EQ(after[10], "Secondary hexagram: (Not selected) (hexagram 2)\r\n");
  EXPECT_EQ(after[12], "  Archetype: \r\n");
}

}  // namespace
}  // namespace hexagram
