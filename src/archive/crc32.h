// CRC-32 of ZIP archives: reflected polynomial EDB88320, register preset to
// all ones and inverted at the end.
#pragma once

#include <cstddef>
#include <cstdint>

namespace archive {

// Continues a running (not yet inverted) register over `size` bytes.
std::uint32_t UpdateCrc32(std::uint32_t running, const std::uint8_t* data, std::size_t size);

// The finished CRC-32 of a whole block.
inline std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  return ~UpdateCrc32(0xFFFFFFFFu, data, size);
}

}  // namespace archive
