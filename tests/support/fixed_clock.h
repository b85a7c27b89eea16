// A clock that reads whatever the test sets.
#pragma once

#include "platform/clock.h"

namespace testing_support {

class FixedClock final : public platform::Clock {
 public:
  explicit FixedClock(platform::DateTime now = {2026, 12, 6, 22, 14, 32, 250}) : utc(now), local(now) {}
  platform::DateTime NowUtc() const override { return utc; }
  platform::DateTime NowLocal() const override { return local; }

  platform::DateTime utc;
  platform::DateTime local;
};

}  // namespace testing_support
