#include "cookie/rle.h"

#include <algorithm>

namespace cookie {

namespace {

constexpr std::size_t kLongestRun = 255;

std::size_t RunLength(std::span<const std::uint8_t> data, std::size_t start) {
  std::size_t end = start + 1;
  while (end < data.size() && data[end] == data[start]) ++end;
  return end - start;
}

}  // namespace

void RleExpand(PayloadReader& input, ExpandedWriter& output, std::int64_t limit) {
  // The byte read first in the previous step: a run repeats it.
  std::uint8_t last = 0;
  while (output.Count() < limit) {
    const int byte = input.Next();
    if (byte < 0) return;
    if (byte != kRleMarker) {
      last = static_cast<std::uint8_t>(byte);
      output.Put(last);
      continue;
    }
    const int count = input.Next();
    if (count <= 0) {
      // An escaped marker, or a marker that ends the payload.
      output.Put(kRleMarker);
    } else {
      // The run's first byte was written in the previous step.
      for (int k = 1; k < count && output.Count() < limit; ++k) output.Put(last);
    }
    last = kRleMarker;
  }
}

std::vector<std::uint8_t> RleCompress(std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> out;
  out.reserve(data.size() + data.size() / 8 + 1);
  for (std::size_t i = 0; i < data.size();) {
    const std::uint8_t byte = data[i];
    if (byte == kRleMarker) {
      out.insert(out.end(), {kRleMarker, 0});
      ++i;
      continue;
    }
    // The first byte stands alone: the expander has no earlier byte to repeat.
    const std::size_t run = i == 0 ? 1 : std::min(RunLength(data, i), kLongestRun);
    if (run >= 3) {
      out.insert(out.end(), {byte, kRleMarker, static_cast<std::uint8_t>(run)});
    } else {
      out.insert(out.end(), run, byte);
    }
    i += run;
  }
  return out;
}

}  // namespace cookie
