// Compressed resource items: a 21-byte "SPIS" container header followed by
// data stored plainly ("NON"), run-length coded ("RLE") or LZSS with adaptive
// Huffman coding ("LZH"). TResCompress expands such an item; the compressors
// that produce the items live beside it for the build-time tool.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "cookie/res_compress_streams.h"

namespace cookie {

// Base of the four expansion errors; what() is the text shown to the user.
class ResCompressError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EUnrecognizedCompressionMethod : public ResCompressError {
 public:
  EUnrecognizedCompressionMethod() : ResCompressError("Unrecognized compression method in header") {}
};

class EInvalidHeaderArchiveType : public ResCompressError {
 public:
  EInvalidHeaderArchiveType()
      : ResCompressError("Expand can't handle caMulti archive type in compressed header") {}
};

class EBadChecksum : public ResCompressError {
 public:
  EBadChecksum() : ResCompressError("Bad checksum during expansion -- data may be invalid") {}
};

class EInvalidKey : public ResCompressError {
 public:
  EInvalidKey() : ResCompressError("File locked -- valid key required") {}
};

enum class CompressionMethod { Non = 0, Rle = 1, Lzh = 2 };

inline constexpr std::size_t kContainerHeaderSize = 21;

// The header fields, as they are stored (little-endian, packed).
struct ContainerHeader {
  CompressionMethod method = CompressionMethod::Non;
  std::int32_t expandedSize = 0;
  std::uint8_t archiveType = 0;  // 0 = one item; anything else is refused
  std::int32_t checksum = 0;     // byte sum of the expanded data, modulo 2^32
  std::int32_t lock = 0;         // > 0: locked
};

// Gives the rest of the thread's time slice away while a long expansion runs;
// called each time an 8 KB input buffer is refilled or an output buffer flushed.
class TimeSlice {
 public:
  virtual ~TimeSlice() = default;
  virtual void GiveUp() {}
};

class TResCompress {
 public:
  TResCompress() = default;
  explicit TResCompress(TimeSlice& timeSlice) : timeSlice_(&timeSlice) {}

  // Reads the item from the current position of `source` to its end and
  // writes the expanded bytes to `destination`. Throws the errors above;
  // errors of the streams themselves pass through unchanged. On an error the
  // destination keeps what was written before it.
  void Expand(ByteSink& destination, ByteSource& source);

  // Unlocks locked items; nothing in the programs sets it.
  std::int32_t Key = 0;

 private:
  TimeSlice* timeSlice_ = nullptr;
};

// The byte sum that the header's checksum field holds.
std::uint32_t ByteSum(std::span<const std::uint8_t> data);

// A complete item holding `data` compressed by `method`. Empty data gives an
// empty item: a source of 21 bytes or less is always read as stored bytes, so
// a bare header could not stand for nothing.
std::vector<std::uint8_t> MakeContainer(CompressionMethod method, std::span<const std::uint8_t> data);

// The smaller of the LZH and RLE items for `data` (LZH when they tie).
std::vector<std::uint8_t> MakeSmallestContainer(std::span<const std::uint8_t> data);

// Convenience for whole items in memory.
std::vector<std::uint8_t> ExpandItem(std::span<const std::uint8_t> item);

}  // namespace cookie
