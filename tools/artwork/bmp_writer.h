// Uncompressed Windows BMP files with a 40-byte information header, at 1, 4,
// 8 or 24 bits per pixel. Standard library only.
#pragma once

#include <cstdint>
#include <vector>

namespace artwork {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Palette pictures (1, 4 or 8 bits per pixel) hold one palette index per
// pixel; 24-bit pictures hold the colours themselves. Rows run top to bottom.
struct IndexedPicture {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 8;  // 1, 4 or 8
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> indexes;  // width * height
};

struct TrueColourPicture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // width * height
};

// Throws std::invalid_argument when sizes, depth or indexes do not fit.
std::vector<std::uint8_t> EncodeBmp(const IndexedPicture& picture);
std::vector<std::uint8_t> EncodeBmp(const TrueColourPicture& picture);

}  // namespace artwork
