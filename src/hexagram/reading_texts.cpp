/*
 * Turns a ReadingState and its captions into text ending in CR LF: dates, cast stamps, the
 * changing-line list, the captions for each half and the fifteen-line overview. Captions come from
 * RefreshCaptions, which rewrites only the halves flagged by DoPrimary and DoSecondary.
 * OverviewPieces therefore shows whatever each half last received, or the defaults.
 */
#include "hexagram/reading_texts.h"

#include <array>
#include <cmath>

#include "hexagram/tables.h"
#include "platform/text.h"

namespace hexagram {
namespace {

constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 6> kOrdinals{"First", "Second", "Third", "Fourth", "Fifth", "Sixth"};

std::string TwoDigits(int value) {
  // Expects 0..99; 7 gives "07".
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

std::string StampWithTime(double castTime, const platform::Clock& clock, const TimeFormatter& format) {
  return "Cast performed at " + DateText(clock) + " " + TimeText(castTime, format) + kCrLf;
}

// An uncomputed half (index 0) shows as hexagram 0 instead of going through the King Wen table.
int KingWenOrZero(int internalIndex) { return internalIndex == 0 ? 0 : KingWenFromInternal(internalIndex); }

}  // namespace

std::string DateText(int year, int month, int day) {
  // at() throws std::out_of_range for a month outside 1..12.
  return std::string(kMonths.at(month - 1)) + ". " + std::to_string(day) + ", " + std::to_string(year);
}

std::string DateText(const platform::Clock& clock) {
  const platform::DateTime now = clock.NowLocal();
  return DateText(now.year, now.month, now.day);
}

std::string DefaultLongTime(int hour, int minute, int second) {
  // Hour 0 reads 12 AM, 12 reads 12 PM and 13 reads 1 PM.
  const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  return std::to_string(hour12) + ":" + TwoDigits(minute) + ":" + TwoDigits(second) + (hour < 12 ? " AM" : " PM");
}

std::string TimeText(double castTime, const TimeFormatter& format) {
  // Whole seconds of the day; the millisecond part is below the format's precision.
  const long millis = std::lround(castTime * 86400000.0);
  // The modulo wraps a value that rounds up to a full day back to 0; a castTime of 0.5 gives 43200
  // seconds, which is 12:00:00.
  const long seconds = (millis / 1000) % 86400;
  return format(static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
}

std::string ChangingLinesText(const ReadingState& state) {
  std::string text;
  for (int k = 1; k <= 6; ++k) {
    if (!state.IsChanging(k)) continue;
    // The first changing line keeps its capital; later ones are lowercased and follow a comma.
    text += text.empty() ? std::string(kOrdinals[k - 1]) : ", " + platform::LowerAscii(kOrdinals[k - 1]);
  }
  return text;
}

std::string CastStampText(const ReadingState& state, const platform::Clock& clock, const TimeFormatter& format,
                          CastSideSteps& sideSteps) {
  // 0.0 is the no-cast marker, so a full cast made exactly at local midnight also stamps the date
  // only.
  if (state.CastTime != 0.0) return StampWithTime(state.CastTime, clock, format);
  sideSteps.WarnNoCastTime();
  return "Cast performed on " + DateText(clock) + kCrLf;
}

std::string CopyStampText(const ReadingState& state, const platform::Clock& clock, const TimeFormatter& format) {
  // Never warns; when no cast time is set it passes hour, minute and second 0 to the formatter.
  return StampWithTime(state.CastTime, clock, format);
}

HalfCaptions CaptionsForHalf(int internalIndex, std::string_view upperTrigram, std::string_view lowerTrigram,
                             const StringTable& strings) {
  HalfCaptions half;
  half.name = strings.Load(kNameStringBase + internalIndex);
  half.theme = strings.Load(kThemeStringBase + internalIndex);
  half.meaning = strings.Load(kMeaningStringBase + internalIndex);
  // Upper comes first, so RefreshCaptions passes slot 2 before slot 1 and slot 4 before slot 3.
  half.trigrams = std::string(upperTrigram) + " over " + std::string(lowerTrigram);
  return half;
}

void RefreshCaptions(ReadingCaptions& captions, const ReadingState& state, const StringTable& strings) {
  // A half that is not flagged keeps its earlier captions, or "(Not selected)" with empty texts if
  // it was never refreshed.
  if (state.DoPrimary) {
    captions.primary = CaptionsForHalf(state.PrimaryIndex, state.TrigramNames[2], state.TrigramNames[1], strings);
  }
  if (state.DoSecondary) {
    captions.secondary =
        CaptionsForHalf(state.SecondaryIndex, state.TrigramNames[4], state.TrigramNames[3], strings);
  }
}

std::vector<std::string> OverviewPieces(const ReadingState& state, const ReadingCaptions& captions) {
  const HalfCaptions& primary = captions.primary;
  const HalfCaptions& secondary = captions.secondary;
  const std::vector<std::string> lines{
      "Overview of reading:",
      "===================",
      "As " + primary.name + " passes to " + secondary.name + ", the following lines change:",
      ChangingLinesText(state),
      "",
      "Primary hexagram: " + primary.name + " (hexagram " + std::to_string(KingWenOrZero(state.PrimaryIndex)) + ")",
      "  Trigrams: " + primary.trigrams,
      "  Archetype: " + primary.theme,
      "  General meaning: " + primary.meaning,
      "",
      "Secondary hexagram: " + secondary.name + " (hexagram " + std::to_string(KingWenOrZero(state.SecondaryIndex)) +
          ")",
      "  Trigrams: " + secondary.trigrams,
      "  Archetype: " + secondary.theme,
      "  General meaning: " + secondary.meaning,
      "",
  };
  std::vector<std::string> pieces;
  pieces.reserve(lines.size());
  // Every piece gets CR LF, including the blank ones and an empty changing-line list, so blank
  // lines survive as bare line ends.
  for (const std::string& line : lines) pieces.push_back(line + kCrLf);
  return pieces;
}

std::string OverviewText(const ReadingState& state, const ReadingCaptions& captions) {
  std::string text;
  for (const std::string& piece : OverviewPieces(state, captions)) text += piece;
  return text;
}

}  // namespace hexagram
