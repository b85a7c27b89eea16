/*
 * Reads the system clock and splits it into calendar fields in local time or UTC, with
 * milliseconds taken from the epoch count.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

DateTime Now(bool local) {
  const auto now = std::chrono::system_clock::now();
  const auto sinceEpoch = now.time_since_epoch();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // Before the epoch the remainder is negative, so 1000 is added back below.
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
  std::tm parts{};
  if (local) {
    localtime_r(&seconds, &parts);
  } else {
    gmtime_r(&seconds, &parts);
  }
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
          parts.tm_min,         parts.tm_sec,     static_cast<int>(millis < 0 ? millis + 1000 : millis)};
}

}  // namespace

DateTime SystemClock::NowUtc() const { return Now(false); }

DateTime SystemClock::NowLocal() const { return Now(true); }

long MillisecondOfDay(const DateTime& time) {
  // 01:02:03.004 gives (62 * 60 + 3) * 1000 + 4 = 3723004.
  return ((time.hour * 60L + time.minute) * 60L + time.second) * 1000L + time.millisecond;
}

}  // namespace platform
