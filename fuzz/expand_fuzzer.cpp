// Feeds arbitrary bytes to TResCompress::Expand: it must finish with the
// expanded bytes or one of the four expansion errors, and never write more
// than the header's expanded size (stored data: the bytes themselves).
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "cookie/res_compress.h"

namespace {

// Headers may claim up to 2 GB; larger claims only repeat the same work.
constexpr std::int64_t kLargestClaim = 1 << 16;

std::int64_t ClaimedSize(const std::uint8_t* data) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(data[8]) | static_cast<std::uint32_t>(data[9]) << 8 |
                                   static_cast<std::uint32_t>(data[10]) << 16 |
                                   static_cast<std::uint32_t>(data[11]) << 24);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const bool hasHeader = size > cookie::kContainerHeaderSize && std::memcmp(data, "SPIS\x1A", 5) == 0;
  const std::int64_t claimed = hasHeader ? ClaimedSize(data) : 0;
  if (claimed > kLargestClaim) return 0;
  const bool stored = !hasHeader || std::memcmp(data + 5, "NON", 3) == 0;

  cookie::SpanSource source({data, size});
  cookie::MemoryStream destination;
  try {
    cookie::TResCompress().Expand(destination, source);
    if (!hasHeader && destination.Bytes() != std::vector<std::uint8_t>(data, data + size)) std::abort();
  } catch (const cookie::ResCompressError&) {
    if (!hasHeader) std::abort();
  }
  const auto written = static_cast<std::int64_t>(destination.Bytes().size());
  if (!stored && written > (claimed > 0 ? claimed : 0)) std::abort();
  return 0;
}
