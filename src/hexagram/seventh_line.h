// The draws of the seventh-line window: which aphorism, which button caption.
// Each draw re-seeds the shared random source from the clock first.
#pragma once

#include "hexagram/random_source.h"
#include "platform/clock.h"

namespace hexagram {

inline constexpr int kFirstAphorismId = 1;
inline constexpr int kAphorismCount = 128;
inline constexpr int kFirstDrawCaptionId = 1001;
inline constexpr int kDrawCaptionCount = 19;

// String id 1..128, each equally likely.
int DrawAphorismId(hexagram::RandomSource& random, const platform::Clock& clock);
// String id 1001..1019 for the draw button.
int DrawButtonCaptionId(hexagram::RandomSource& random, const platform::Clock& clock);

}  // namespace hexagram
