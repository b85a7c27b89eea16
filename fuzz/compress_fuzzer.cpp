// Compresses arbitrary bytes with RLE and LZH; each item must expand to them.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "cookie/res_compress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> input(data, data + size);
  for (const auto method : {cookie::CompressionMethod::Rle, cookie::CompressionMethod::Lzh}) {
    if (cookie::ExpandItem(cookie::MakeContainer(method, input)) != input) std::abort();
  }
  return 0;
}
