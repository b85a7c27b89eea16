/*
 * Computes the reflected CRC-32 with polynomial 0xEDB88320 eight bytes at a time. MakeTables
 * builds eight 256-entry tables at compile time. UpdateCrc32 folds each 8-byte block by XORing the
 * register into its first four bytes and combining eight look-ups, then handles the remaining
 * bytes one by one through table 0. The register goes in and comes out running, so presetting and
 * inverting are left to the caller.
 */
#include "archive/crc32.h"

#include <array>

namespace archive {
namespace {

// Table k holds the register change of a byte followed by k zero bytes, so
// that eight bytes can be folded in with eight independent look-ups.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr CrcTables MakeTables() {
  CrcTables tables{};
  for (std::uint32_t byte = 0; byte < 256; ++byte) {
    std::uint32_t crc = byte;
    // Divides bit by bit, least significant bit first, as the reflected form requires.
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    tables[0][byte] = crc;
  }
  for (std::size_t k = 1; k < tables.size(); ++k) {
    for (std::size_t byte = 0; byte < 256; ++byte) {
      const std::uint32_t previous = tables[k - 1][byte];
      // Adds one more zero byte: shift right by 8 and fold the low byte through table 0.
      tables[k][byte] = (previous >> 8) ^ tables[0][previous & 0xFF];
    }
  }
  return tables;
}

constexpr CrcTables kTables = MakeTables();

std::uint32_t LoadLittleEndian32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}

}  // namespace

std::uint32_t UpdateCrc32(std::uint32_t crc, const std::uint8_t* data, std::size_t size) {
  while (size >= 8) {
    // The little-endian load puts the first byte in the low bits, where the reflected register
    // holds the byte it combines next.
    const std::uint32_t low = LoadLittleEndian32(data) ^ crc;
    const std::uint32_t high = LoadLittleEndian32(data + 4);
    // The first byte has seven bytes after it, so it uses table 7; the last byte uses table 0.
    crc = kTables[7][low & 0xFF] ^ kTables[6][(low >> 8) & 0xFF] ^ kTables[5][(low >> 16) & 0xFF] ^
          kTables[4][low >> 24] ^ kTables[3][high & 0xFF] ^ kTables[2][(high >> 8) & 0xFF] ^
          kTables[1][(high >> 16) & 0xFF] ^ kTables[0][high >> 24];
    data += 8;
    size -= 8;
  }
  while (size-- > 0) crc = (crc >> 8) ^ kTables[0][(crc ^ *data++) & 0xFF];
  return crc;
}

}  // namespace archive
