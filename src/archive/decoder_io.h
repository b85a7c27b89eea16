// What the member decoders read from and write to.
//
// A decoder pulls the compressed data of one member through a BitInput,
// which fetches it from a PieceSource in pieces of at most kPieceSize bytes,
// and appends the decoded bytes to a MemberOutput, which never lets a member
// grow past the size its directory record declares.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "archive/error.h"
#include "archive/stream.h"

namespace archive {

inline constexpr std::size_t kPieceSize = 16000;

// The compressed data of one member, handed out piece by piece.
class PieceSource {
 public:
  virtual ~PieceSource() = default;
  // Fills `buffer` with the next piece of at most `capacity` bytes and returns
  // its length; 0 once the member's data is used up.
  virtual std::size_t NextPiece(std::uint8_t* buffer, std::size_t capacity) = 0;
  // Bytes not yet handed out.
  virtual std::uint64_t Remaining() const = 0;
};

// A member's compressed data already in memory.
class MemoryPieceSource final : public PieceSource {
 public:
  MemoryPieceSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::size_t NextPiece(std::uint8_t* buffer, std::size_t capacity) override {
    const std::size_t length = std::min(capacity, size_ - used_);
    if (length > 0) std::memcpy(buffer, data_ + used_, length);
    used_ += length;
    return length;
  }
  std::uint64_t Remaining() const override { return size_ - used_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t used_ = 0;
};

// Bits in the order all ZIP methods store them: least significant bit of
// each byte first. Past the end of the data the input reads as zero bits, a
// few bytes at most; a decoder that consumes any of them reads damaged data.
class BitInput {
 public:
  explicit BitInput(PieceSource& source) : source_(source), buffer_(new std::uint8_t[kBufferSize]) {
    next_ = end_ = buffer_.get();
  }

  // Makes at least 56 bits available.
  void Refill() {
    if (end_ - next_ >= 8) {
      bits_ |= LoadWord(next_) << count_;
      next_ += (63 - count_) >> 3;
      count_ |= 56;
    } else {
      RefillSlowly();
    }
  }
  // The next `n` bits (n <= 32) without consuming them; needs a Refill first.
  std::uint32_t Peek(unsigned n) const { return static_cast<std::uint32_t>(bits_ & ((std::uint64_t{1} << n) - 1)); }
  void Consume(unsigned n) {
    bits_ >>= n;
    count_ -= n;
  }
  std::uint32_t Take(unsigned n) {
    if (count_ < n) Refill();
    const std::uint32_t value = Peek(n);
    Consume(n);
    return value;
  }
  std::uint64_t Bits() const { return bits_; }
  unsigned Count() const { return count_; }

  void AlignToByte() { Consume(count_ & 7); }

  // Copies `size` whole bytes after AlignToByte; false when the data ends first.
  bool ReadAlignedBytes(std::uint8_t* out, std::size_t size);

  // True once the decoder has used bits beyond the end of the data.
  bool ReadPastEnd() const { return overrun_ * 8 > count_; }

  // Bits of real data still to come, counting the ones already buffered.
  std::uint64_t BitsLeft() const;

 private:
  static constexpr std::size_t kBufferSize = kPieceSize + 8;
  static constexpr unsigned kMaxOverrunBytes = 16;

  static std::uint64_t LoadWord(const std::uint8_t* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = ByteSwap(word);
    return word;
  }
  static std::uint64_t ByteSwap(std::uint64_t word) {
    std::uint64_t swapped = 0;
    for (int i = 0; i < 8; ++i) swapped = (swapped << 8) | ((word >> (8 * i)) & 0xFF);
    return swapped;
  }
  bool FetchPiece();
  void RefillSlowly();

  PieceSource& source_;
  std::unique_ptr<std::uint8_t[]> buffer_;
  const std::uint8_t* next_;
  const std::uint8_t* end_;
  std::uint64_t bits_ = 0;
  unsigned count_ = 0;
  unsigned overrun_ = 0;  // zero bytes added after the end of the data
};

// The decoded bytes of one member, appended to the extraction's output.
// Decoders that copy from earlier output see zeros before the member's start.
// With a sink, the output holds no more than about kStreamHold bytes: older
// bytes go to the sink, and the last kStreamWindow stay for copies from back.
class MemberOutput {
 public:
  static constexpr std::size_t kStreamWindow = 64 * 1024;  // past every method's farthest copy (32 KB)
  static constexpr std::size_t kStreamHold = 1024 * 1024;

  // `limit` is the uncompressed size the directory record declares.
  MemberOutput(std::vector<std::uint8_t>& out, std::uint64_t limit, MemberSink* sink = nullptr);
  // Without a sink, finishes; with one, an output never finished (a decoder
  // that failed) hands nothing more to the sink.
  ~MemberOutput();
  MemberOutput(const MemberOutput&) = delete;
  MemberOutput& operator=(const MemberOutput&) = delete;

  std::uint64_t Produced() const { return flushed_ + static_cast<std::uint64_t>(pos_ - begin()); }
  std::uint64_t Limit() const { return limit_; }
  bool Full() const { return Produced() >= limit_; }

  // Appends one byte; throws DamagedDataError past the limit.
  void Put(std::uint8_t byte) {
    if (pos_ == room_end_) {
      MakeRoom(1);
      if (pos_ == room_end_) throw DamagedDataError("member longer than its declared size");
    }
    *pos_++ = byte;
  }
  // Repeats `length` bytes from `distance` back; throws past the limit.
  // Positions before the member's start read as zero.
  void CopyFromBack(std::size_t distance, std::size_t length);
  // Like CopyFromBack, but stops quietly at the limit.
  void CopyFromBackUpToLimit(std::size_t distance, std::size_t length);

  // Direct access for fast decoders: room for at least `n` bytes from pos()
  // (up to the limit). begin() is the oldest byte still held: with a sink,
  // at least kStreamWindow bytes before pos() once that many are produced.
  void MakeRoom(std::size_t n);
  std::uint8_t* begin() { return out_.data() + start_; }
  const std::uint8_t* begin() const { return out_.data() + start_; }
  std::uint8_t*& pos() { return pos_; }
  std::uint8_t* room_end() { return room_end_; }

  // Shrinks the output to the bytes produced (also done on destruction);
  // with a sink, hands it the rest and leaves the output as it was before.
  void Finish();

 private:
  // Hands all but the last kStreamWindow bytes held to the sink.
  void Slide();

  std::vector<std::uint8_t>& out_;
  std::size_t start_;
  std::uint64_t limit_;
  MemberSink* sink_;
  std::uint64_t flushed_ = 0;  // bytes handed to the sink
  std::uint8_t* pos_;
  std::uint8_t* room_end_;  // end of the writable room, never past the limit
  bool finished_ = false;
};

}  // namespace archive
