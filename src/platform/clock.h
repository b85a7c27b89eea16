// The system clock, behind an interface so that tests and diagnostics can fix it.
#pragma once

namespace platform {

struct DateTime {
  int year = 0;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime NowUtc() const = 0;
  virtual DateTime NowLocal() const = 0;
};

// The host's real clock.
class SystemClock final : public Clock {
 public:
  DateTime NowUtc() const override;
  DateTime NowLocal() const override;
};

// Milliseconds since midnight of the given time.
long MillisecondOfDay(const DateTime& time);

}  // namespace platform
