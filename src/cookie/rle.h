// Run-length coding with the marker byte 0x94: "b 0x94 m" stands for a run
// of m equal bytes b (3..255), "0x94 0x00" for one literal 0x94.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "cookie/res_compress_io.h"

namespace cookie {

inline constexpr std::uint8_t kRleMarker = 0x94;

// Expands the whole payload, stopping early once `limit` bytes are written.
void RleExpand(PayloadReader& input, ExpandedWriter& output, std::int64_t limit);

std::vector<std::uint8_t> RleCompress(std::span<const std::uint8_t> data);

}  // namespace cookie
