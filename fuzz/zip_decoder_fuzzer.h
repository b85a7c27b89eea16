// Shared by the decoder fuzz targets: the first two bytes of an input set the
// member's declared size (in KB, so outputs stay small), the rest is the
// compressed data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "archive/decoder_io.h"
#include "archive/error.h"

template <typename Decode>
void FuzzDecoder(const std::uint8_t* data, std::size_t size, Decode decode) {
  if (size < 2) return;
  const std::uint64_t declared = (std::uint64_t{data[0]} | std::uint64_t{data[1]} << 8) * 1024 + data[0];
  archive::MemoryPieceSource source(data + 2, size - 2);
  archive::BitInput input(source);
  std::vector<std::uint8_t> out{0x55};  // a byte of an earlier member
  try {
    archive::MemberOutput output(out, declared);
    decode(input, output);
    if (output.Produced() > declared) __builtin_trap();
  } catch (const archive::DamagedDataError&) {
  }
  if (out.empty() || out[0] != 0x55) __builtin_trap();
}
