// Buffered payload input and expanded output shared by the expansion methods.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "cookie/res_compress.h"

namespace cookie {

inline constexpr std::size_t kIoBufferSize = 8192;

// Reads exactly `length` payload bytes from the source through an 8 KB buffer.
class PayloadReader {
 public:
  PayloadReader(ByteSource& source, std::int64_t length, TimeSlice& timeSlice)
      : source_(source), remaining_(length > 0 ? length : 0), timeSlice_(timeSlice) {}

  // The next byte, or -1 once the payload is exhausted.
  int Next() {
    if (next_ == end_ && !Refill()) return -1;
    return buffer_[next_++];
  }

 private:
  bool Refill();

  ByteSource& source_;
  std::int64_t remaining_;
  TimeSlice& timeSlice_;
  std::array<std::uint8_t, kIoBufferSize> buffer_{};
  std::size_t next_ = 0;
  std::size_t end_ = 0;
};

// Writes expanded bytes through an 8 KB buffer, counting and summing them.
class ExpandedWriter {
 public:
  ExpandedWriter(ByteSink& sink, TimeSlice& timeSlice) : sink_(sink), timeSlice_(timeSlice) {}

  void Put(std::uint8_t byte) {
    buffer_[used_++] = byte;
    sum_ += byte;
    ++count_;
    if (used_ == buffer_.size()) Flush();
  }
  void Flush();

  std::uint32_t Sum() const { return sum_; }
  std::int64_t Count() const { return count_; }

 private:
  ByteSink& sink_;
  TimeSlice& timeSlice_;
  std::array<std::uint8_t, kIoBufferSize> buffer_{};
  std::size_t used_ = 0;
  std::uint32_t sum_ = 0;
  std::int64_t count_ = 0;
};

}  // namespace cookie
