// Plain-text forms of a reading: the date, the cast time stamp, the list of
// changing lines and the overview. Lines end with CR LF.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hexagram/casting.h"
#include "hexagram/string_table.h"
#include "platform/clock.h"

namespace hexagram {

inline constexpr const char* kCrLf = "\r\n";
inline constexpr const char* kNotSelected = "(Not selected)";

// "Dec. 6, 2026", whatever the system language.
std::string DateText(int year, int month, int day);
std::string DateText(const platform::Clock& clock);

// Formats a time of day in the user's long time format.
using TimeFormatter = std::function<std::string(int hour, int minute, int second)>;
// "10:14:32 PM": the form used where the platform offers no format of its own.
std::string DefaultLongTime(int hour, int minute, int second);
std::string TimeText(double castTime, const TimeFormatter& format);

// "Second, third, sixth"; empty when no line changes.
std::string ChangingLinesText(const ReadingState& state);

// The stamp for the journal. Before any full cast it warns through the side
// steps and stamps the date only.
std::string CastStampText(const ReadingState& state, const platform::Clock& clock, const TimeFormatter& format,
                          CastSideSteps& sideSteps);
// The stamp for the clipboard: always with a time, midnight when none was cast.
std::string CopyStampText(const ReadingState& state, const platform::Clock& clock, const TimeFormatter& format);

// What the reading window shows for one half.
struct HalfCaptions {
  std::string name = kNotSelected;
  std::string theme;
  std::string meaning;
  std::string trigrams;  // "upper over lower"
};

struct ReadingCaptions {
  HalfCaptions primary;
  HalfCaptions secondary;
};

// The captions of a half showing the given hexagram and trigram names.
HalfCaptions CaptionsForHalf(int internalIndex, std::string_view upperTrigram, std::string_view lowerTrigram,
                             const StringTable& strings);
// The captions after a refresh of the halves selected by DoPrimary and DoSecondary.
void RefreshCaptions(ReadingCaptions& captions, const ReadingState& state, const StringTable& strings);

// The fifteen pieces of the overview, each ending with CR LF.
std::vector<std::string> OverviewPieces(const ReadingState& state, const ReadingCaptions& captions);
std::string OverviewText(const ReadingState& state, const ReadingCaptions& captions);

}  // namespace hexagram
