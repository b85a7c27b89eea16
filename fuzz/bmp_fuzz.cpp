// Feeds arbitrary bytes to the BMP reader: it must either throw BmpError with
// one of its two texts or return a picture whose pixel count matches its size.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "archive/bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const archive::BmpImage image = archive::ReadBmp(std::span(data, size));
    const std::size_t expected =
        image.Empty() ? 0 : static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    if (image.pixels.size() != expected) std::abort();
    if (image.width > archive::kMaxBmpSide || image.height > archive::kMaxBmpSide) std::abort();
  } catch (const archive::BmpError& error) {
    if (std::strcmp(error.what(), archive::kStreamReadError) != 0 &&
        std::strcmp(error.what(), archive::kBitmapNotValid) != 0) {
      std::abort();
    }
  }
  return 0;
}
