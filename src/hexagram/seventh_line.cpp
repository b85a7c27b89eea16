/*
 * Picks a string id for the seventh-line window by reseeding the shared source from the clock and
 * making one draw.
 */
#include "hexagram/seventh_line.h"

namespace hexagram {
namespace {

int DrawId(hexagram::RandomSource& random, const platform::Clock& clock, int first, int count) {
  random.SeedFromClock(clock);
  // The result is first plus 0..count-1, so captions run 1001..1019.
  return first + static_cast<int>(random.Next(static_cast<std::uint32_t>(count)));
}

}  // namespace

int DrawAphorismId(hexagram::RandomSource& random, const platform::Clock& clock) {
  return DrawId(random, clock, kFirstAphorismId, kAphorismCount);
}

int DrawButtonCaptionId(hexagram::RandomSource& random, const platform::Clock& clock) {
  return DrawId(random, clock, kFirstDrawCaptionId, kDrawCaptionCount);
}

}  // namespace hexagram
