// Bits packed least significant first, the order ZIP methods and deflate
// store them in; for tests that build compressed streams by hand.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace testing_support {

class BitWriter {
 public:
  // The low `count` bits of `value`, least significant first.
  void Put(std::uint32_t value, unsigned count) {
    for (unsigned i = 0; i < count; ++i) {
      if (used_ == 0) bytes_.push_back(0);
      if ((value >> i) & 1) bytes_.back() |= static_cast<std::uint8_t>(1u << used_);
      used_ = (used_ + 1) & 7;
    }
  }
  // A prefix code, whose first bit is its most significant one.
  void PutCode(std::uint32_t code, unsigned length) {
    for (unsigned i = length; i-- > 0;) Put((code >> i) & 1, 1);
  }
  // The bytes written so far, the last one padded with zero bits.
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
  unsigned used_ = 0;  // bits in use of the last byte; 0 when it is full or there is none
};

}  // namespace testing_support
