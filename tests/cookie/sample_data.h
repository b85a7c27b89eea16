// Deterministic test inputs: text, noise and long runs mixed, so that every
// path of the coders (literals, short and long matches, runs of the RLE
// marker, rebuilds of the Huffman tree) is taken.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace cookie_test {

// Short enough that the Huffman tree never fills up.
inline constexpr std::string_view kShortText =
    "Wind over the lake: the still water shows the moving sky.\r\n"
    "Patience gains what haste would lose; the friend returns at dawn.\r\n";

inline std::vector<std::uint8_t> MixedSample(std::size_t size, std::uint32_t seed) {
  static constexpr std::string_view kWords[] = {
      "thunder", "lake",   "mountain", "wind",  "fire", "water", "heaven", "earth",  "the",    "of",   "and",
      "a",       "small",  "great",    "line",  "cast", "coin",  "yarrow", "moving", "still",  "rain", "over",
      "under",   "beside", "patience", "gains", "loss", "gift",  "friend", "road",   "return", "dawn"};
  std::uint32_t state = seed;
  const auto next = [&state](std::uint32_t range) {
    state = state * 134775813U + 1U;
    return static_cast<std::uint32_t>((std::uint64_t{state} * range) >> 32);
  };
  std::vector<std::uint8_t> out;
  out.reserve(size + 300);
  while (out.size() < size) {
    const std::uint32_t kind = next(20);
    if (kind < 12) {
      const std::string_view word = kWords[next(32)];
      out.insert(out.end(), word.begin(), word.end());
      if (next(12) == 0) {
        out.insert(out.end(), {'.', '\r', '\n'});
      } else {
        out.push_back(' ');
      }
    } else if (kind < 19) {
      for (std::uint32_t n = 1 + next(12); n > 0; --n) out.push_back(static_cast<std::uint8_t>(next(256)));
    } else {
      const auto byte = static_cast<std::uint8_t>(next(4) == 0 ? 0x94 : next(256));
      out.insert(out.end(), 1 + next(600), byte);
    }
  }
  out.resize(size);
  return out;
}

}  // namespace cookie_test
