// The program's one random source: a 32-bit linear congruential generator,
// re-seeded from the UTC time of day before every cast.
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace hexagram {

class RandomSource {
 public:
  void SetSeed(std::uint32_t seed) { seed_ = seed; }
  std::uint32_t Seed() const { return seed_; }

  // Milliseconds since UTC midnight.
  void SeedFromClock(const platform::Clock& clock);

  // Advances the seed, then returns a number 0..range-1 (range >= 1).
  std::uint32_t Next(std::uint32_t range) {
    seed_ = seed_ * 134775813u + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed_) * range) >> 32);
  }

 private:
  std::uint32_t seed_ = 0;
};

}  // namespace hexagram
