/*
 * Turns palette pictures and 24-bit pictures into the bytes of an uncompressed BMP file, held in
 * memory. Both EncodeBmp overloads first check the depth, size, palette and pixel count. They then
 * call Headers for the 14-byte file header and 40-byte information header, append the palette if
 * there is one, and append the pixel rows from the bottom row up. Each row is zero-padded to a
 * multiple of four bytes by RowBytes. PutU16 and PutU32 write every multi-byte field
 * little-endian. Any bad input throws std::invalid_argument instead of returning a partial vector.
 */
#include "bmp_writer.h"

#include <stdexcept>
#include <string>

namespace artwork {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre = 3780;  // 96 dots per inch

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  // Little-endian order: the low byte is written first.
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  // The value is written as two 16-bit halves, low half first, so 0x00012345 becomes the bytes 45
  // 23 01 00.
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

// Rows are padded to whole 32-bit words.
std::uint32_t RowBytes(int width, int bitsPerPixel) {
  // The result is rounded up to whole 32-bit words. For example, width 50 at 4 bits is 200 bits,
  // which rounds to 7 words, or 28 bytes. At 24 bits, width 50 is 1200 bits, which rounds to 38
  // words, or 152 bytes: 150 bytes of pixels and 2 bytes of padding.
  return ((static_cast<std::uint32_t>(width) * bitsPerPixel + 31) / 32) * 4;
}

void CheckSize(int width, int height) {
  // Zero, negative and very large sizes are refused. The 4096 limit also keeps the uint32
  // file-size arithmetic in Headers well within range, since the largest 24-bit picture is about
  // 50 MB.
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096)
    throw std::invalid_argument("picture size out of range: " + std::to_string(width) + " x " +
                                std::to_string(height));
}

std::vector<std::uint8_t> Headers(int width, int height, int bitsPerPixel,
                                  std::uint32_t paletteEntries) {
  // Each palette entry takes 4 bytes, so pixel data starts after the palette. For 16 entries, the
  // offset is 14 + 40 + 64 = 118.
  const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + 4 * paletteEntries;
  const std::uint32_t imageSize = RowBytes(width, bitsPerPixel) * static_cast<std::uint32_t>(height);
  std::vector<std::uint8_t> out;
  // Reserving the whole file size means the palette and row appends in EncodeBmp never reallocate.
  out.reserve(pixelOffset + imageSize);
  out.push_back('B');
  out.push_back('M');
  // This field holds the total file size: the headers, the palette and all padded rows.
  PutU32(out, pixelOffset + imageSize);
  PutU32(out, 0);  // two reserved words
  PutU32(out, pixelOffset);
  PutU32(out, kInfoHeaderSize);
  PutU32(out, static_cast<std::uint32_t>(width));
  PutU32(out, static_cast<std::uint32_t>(height));  // positive: rows stored bottom-up
  PutU16(out, 1);                                   // planes
  PutU16(out, static_cast<std::uint32_t>(bitsPerPixel));
  PutU32(out, 0);  // no compression
  PutU32(out, imageSize);
  PutU32(out, kPixelsPerMetre);
  PutU32(out, kPixelsPerMetre);
  PutU32(out, paletteEntries);
  PutU32(out, 0);  // all colours matter
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const IndexedPicture& picture) {
  const int depth = picture.bitsPerPixel;
  if (depth != 1 && depth != 4 && depth != 8)
    throw std::invalid_argument("palette pictures take 1, 4 or 8 bits per pixel");
  CheckSize(picture.width, picture.height);
  // The limit is 2, 16 or 256 entries. An empty palette is refused too, so every index has at
  // least one colour to refer to.
  const std::size_t maxEntries = std::size_t{1} << depth;
  if (picture.palette.empty() || picture.palette.size() > maxEntries)
    throw std::invalid_argument("palette has " + std::to_string(picture.palette.size()) +
                                " entries for " + std::to_string(depth) + " bits per pixel");
  const std::size_t pixelCount = static_cast<std::size_t>(picture.width) * picture.height;
  if (picture.indexes.size() != pixelCount)
    throw std::invalid_argument("pixel count does not match the picture size");

  std::vector<std::uint8_t> out = Headers(picture.width, picture.height, depth,
                                          static_cast<std::uint32_t>(picture.palette.size()));
  for (const Rgb& colour : picture.palette) {
    out.push_back(colour.blue);
    out.push_back(colour.green);
    out.push_back(colour.red);
    out.push_back(0);
  }
  const std::uint32_t rowBytes = RowBytes(picture.width, depth);
  // 8, 2 or 1 pixels fit in each byte, because the depth divides 8 exactly.
  const int perByte = 8 / depth;
  // BMP stores the bottom row first, while the input runs top to bottom, so y counts down from the
  // last input row.
  for (int y = picture.height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(rowBytes, 0);
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t index = picture.indexes[static_cast<std::size_t>(y) * picture.width + x];
      // Each index is checked against the actual palette size, not against 2 to the power of
      // depth. A 4-bit picture with a 3-entry palette therefore rejects index 3.
      if (index >= picture.palette.size())
        throw std::invalid_argument("palette index " + std::to_string(index) + " out of range");
      // The leftmost pixel sits in the most significant bits of its byte.
      const int shift = (perByte - 1 - x % perByte) * depth;
      // For example, at 4 bits with x = 3: perByte is 2, the shift is (2 - 1 - 1) * 4 = 0, so the
      // index goes into the low nibble of byte 1.
      row[static_cast<std::size_t>(x / perByte)] |= static_cast<std::uint8_t>(index << shift);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

std::vector<std::uint8_t> EncodeBmp(const TrueColourPicture& picture) {
  CheckSize(picture.width, picture.height);
  const std::size_t pixelCount = static_cast<std::size_t>(picture.width) * picture.height;
  if (picture.pixels.size() != pixelCount)
    throw std::invalid_argument("pixel count does not match the picture size");
  std::vector<std::uint8_t> out = Headers(picture.width, picture.height, 24, 0);
  const std::uint32_t rowBytes = RowBytes(picture.width, 24);
  for (int y = picture.height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(rowBytes, 0);
    for (int x = 0; x < picture.width; ++x) {
      const Rgb& colour = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
      // Pixels are written in blue, green, red order. The row was zero-filled, so any padding
      // bytes after the last pixel stay zero.
      row[3 * x] = colour.blue;
      row[3 * x + 1] = colour.green;
      row[3 * x + 2] = colour.red;
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace artwork
