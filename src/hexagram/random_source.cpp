/*
 * Seeds the generator with the millisecond of the current UTC day, 0..86399999.
 */
#include "hexagram/random_source.h"

namespace hexagram {

void RandomSource::SeedFromClock(const platform::Clock& clock) {
  seed_ = static_cast<std::uint32_t>(platform::MillisecondOfDay(clock.NowUtc()));
}

}  // namespace hexagram
