// Builds BMP files byte by byte for the reader tests.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace bmp_test {

using Bytes = std::vector<std::uint8_t>;

struct BmpParts {
  std::int32_t width = 1;
  std::int32_t height = 1;  // negative for top-down rows
  std::uint16_t bits = 24;
  std::uint32_t compression = 0;
  bool core_header = false;            // 12-byte header instead of the 40-byte one
  std::uint32_t header_size = 0;       // 0: the size of the chosen header
  std::vector<std::uint32_t> palette;  // 0xRRGGBB; 3 or 4 bytes each depending on the header
  std::vector<std::uint32_t> masks;    // bit-field masks written after a 40-byte header
  std::uint32_t colours_used = 0;
  std::uint32_t image_size = 0;
  std::optional<std::uint32_t> pixel_offset;  // default: right after the colour table
  Bytes pixels;                               // pixel data exactly as stored
};

inline void Put16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

inline Bytes BuildBmp(const BmpParts& p) {
  Bytes header;
  const std::uint32_t size = p.header_size ? p.header_size : (p.core_header ? 12 : 40);
  Put32(header, size);
  if (p.core_header) {
    Put16(header, static_cast<std::uint32_t>(p.width));
    Put16(header, static_cast<std::uint32_t>(p.height));
    Put16(header, 1);
    Put16(header, p.bits);
  } else {
    Put32(header, static_cast<std::uint32_t>(p.width));
    Put32(header, static_cast<std::uint32_t>(p.height));
    Put16(header, 1);
    Put16(header, p.bits);
    Put32(header, p.compression);
    Put32(header, p.image_size);
    Put32(header, 2835);
    Put32(header, 2835);
    Put32(header, p.colours_used);
    Put32(header, 0);
  }
  while (header.size() < size) header.push_back(0);  // longer header kinds
  for (auto mask : p.masks) Put32(header, mask);
  for (auto colour : p.palette) {
    header.push_back(static_cast<std::uint8_t>(colour));
    header.push_back(static_cast<std::uint8_t>(colour >> 8));
    header.push_back(static_cast<std::uint8_t>(colour >> 16));
    if (!p.core_header) header.push_back(0);
  }
  const auto offset = p.pixel_offset.value_or(static_cast<std::uint32_t>(14 + header.size()));
  Bytes file = {'B', 'M'};
  Put32(file, static_cast<std::uint32_t>(14 + header.size() + p.pixels.size()));
  Put32(file, 0);
  Put32(file, offset);
  file.insert(file.end(), header.begin(), header.end());
  while (file.size() < offset) file.push_back(0xEE);  // gap before the pixels
  file.insert(file.end(), p.pixels.begin(), p.pixels.end());
  return file;
}

// Joins stored rows, padding each to a multiple of four bytes.
inline Bytes PaddedRows(const std::vector<Bytes>& rows) {
  Bytes out;
  for (const auto& row : rows) {
    out.insert(out.end(), row.begin(), row.end());
    for (std::size_t n = row.size(); n % 4 != 0; ++n) out.push_back(0);
  }
  return out;
}

}  // namespace bmp_test
