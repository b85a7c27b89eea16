// Reads Windows BMP files into plain 32-bit pictures, without any window system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace archive {

// The two failure texts the picture loader reports.
inline constexpr const char* kStreamReadError = "Stream read error";
inline constexpr const char* kBitmapNotValid = "Bitmap image is not valid";

// Raised by ReadBmp; what() is one of the two texts above.
class BmpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Pictures larger than this are refused as not valid, so a few header bytes
// can never make the reader allocate more than 64 MiB of pixels.
inline constexpr int kMaxBmpSide = 32768;
inline constexpr std::int64_t kMaxBmpPixels = std::int64_t{16} * 1024 * 1024;

struct BmpImage {
  int width = 0;
  int height = 0;
  int bits_per_pixel = 0;              // depth stored in the file; 0 when there were no bytes
  std::vector<std::uint32_t> palette;  // colour table of 1-, 4- and 8-bit files, 0xFFRRGGBB
  std::vector<std::uint32_t> pixels;   // width * height, top row first, opaque 0xFFRRGGBB

  bool Empty() const { return width <= 0 || height <= 0; }
  std::uint32_t Pixel(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// Decodes a whole BMP file: a 14-byte file header, then a 12-byte core header
// or a 40-byte information header; 1, 4, 8, 16, 24 and 32 bits per pixel,
// run-length (4 and 8 bit) and bit-field (16 and 32 bit) encodings, rows stored
// bottom-up or top-down. No bytes at all, or a width or height of 0, give an
// empty picture.
// Throws BmpError with kStreamReadError when the data ends before a header,
// colour table or pixel row is complete, and with kBitmapNotValid for anything
// the format does not allow (or that exceeds the size limits above).
BmpImage ReadBmp(std::span<const std::uint8_t> bytes);

}  // namespace archive
