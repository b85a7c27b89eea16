// The companion program's reading: the cast of twelve independent lines, the
// fortunes, pictures and interpretation paragraphs that belong to it, and the
// reading text that is copied or saved (lines ended by CR LF).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hexagram/casting.h"
#include "hexagram/random_source.h"
#include "hexagram/string_table.h"
#include "platform/clock.h"

namespace cookie {

// Fortune of line N of King Wen hexagram K: string 9000 + 10 x K + N.
inline constexpr int kFortuneStringBase = 9000;
// The interpretation paragraphs: "CMPRCD" item 999, one line per King Wen number.
inline constexpr int kInterpretationsId = 999;
inline constexpr std::size_t kInterpretationCount = 64;
// The question mark both pictures show before the first cast.
inline constexpr const char* kQuestionPicture = "IDB_99";

// Draws the twelve lines of a cast in order: line k is solid when a draw in
// 0..2k-1 is odd (ranges 2, 4, ... 24), so the two figures are independent.
// CastTime is the local time of day of `clock`; the random source is seeded
// with the clock's UTC milliseconds of the day, or with `seed` when given.
// Trigrams, their names and both indexes follow from the lines.
void CastFortune(hexagram::ReadingState& cast, hexagram::RandomSource& random, const platform::Clock& clock,
                 std::optional<std::uint32_t> seed = std::nullopt);

int FortuneId(int kingWen, int line);
// "IDB_" and the King Wen number: "IDB_14".
std::string PictureName(int kingWen);

// The first 64 lines of the interpretation resource (Windows-1252 text, CR LF
// or LF line ends) as UTF-8; fewer when the text has fewer.
std::vector<std::string> InterpretationList(std::string_view resourceText);
// Entry `kingWen` (1-based), empty when the list lacks it.
std::string Interpretation(const std::vector<std::string>& list, int kingWen);

// What the window contributes to a reading text: the date on which the text is
// built, the time of the cast, and the names and boxes as they stand (box
// texts with LF or CR LF line breaks).
struct ReadingTexts {
  std::string dateText;
  std::string timeText;
  std::string primaryName;
  std::string primaryText;
  std::string secondaryName;
  std::string secondaryText;
};

inline constexpr const char* kDisclaimer =
    "Please note that these readings are provided for amusement only. They should not be assumed in any way to be "
    "accurateand should certainly not be used as a guide for action in your daily life.";
inline constexpr const char* kCreditLine = "This reading was drawn for you by nougat, the I Ching fortune cookie.";

// The reading as a text: heading, cast time, both hexagrams with their texts,
// the changing lines with each one's fortune (from `strings`), and the closing
// note. When no line changes, the list of changing lines adds no line.
std::string BuildReadingText(const hexagram::ReadingState& cast, const ReadingTexts& texts,
                             const hexagram::StringTable& strings);

}  // namespace cookie
