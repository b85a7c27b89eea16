/*
 * Expands data packed with per-byte follower sets and an escape-coded run scheme. ReadFollowerSets
 * first fills one set of up to 32 bytes for each byte value. NextByte then decodes each byte
 * either as eight literal bits or as an index into the set that belongs to the byte before it. Run
 * feeds those bytes through a four-state machine that writes plain bytes, turns an escape followed
 * by zero into a literal escape byte, and otherwise reads a length and a distance and copies
 * earlier output. Unreduce checks that the factor is from 1 to 4 and then runs one Unreducer.
 */
#include <array>
#include <memory>

#include "archive/legacy_methods.h"

namespace archive {
namespace {

constexpr std::uint8_t kEscape = 0x90;
constexpr unsigned kMaxFollowers = 32;

[[noreturn]] void Damaged(const char* what) { throw DamagedDataError(what); }

// Bits that index a follower set of `count` bytes.
unsigned IndexBits(unsigned count) {
  // Starts at one bit, so even a one-byte set costs a bit: count 5 gives 3 bits, and count 32
  // gives 5 bits.
  unsigned bits = 1;
  while ((1u << bits) < count) ++bits;
  return bits;
}

class Unreducer {
 public:
  // With factor 1 the length mask is 0x7F, and with factor 4 it is 0x0F; the remaining high bits
  // of the lead byte become distance bits.
  Unreducer(BitInput& input, MemberOutput& output, unsigned factor)
      : in_(input), out_(output), factor_(factor), lengthMask_(0xFFu >> factor) {}

  void Run() {
    ReadFollowerSets();
    enum class State { Plain, AfterEscape, LengthByte, DistanceByte } state = State::Plain;
    unsigned lead = 0;
    std::size_t length = 0;
    // NextByte never checks for the end of input, so an overrun is only detected after the loop
    // ends.
    while (!out_.Full()) {
      const std::uint8_t c = NextByte();
      switch (state) {
        case State::Plain:
          if (c == kEscape) {
            state = State::AfterEscape;
          } else {
            out_.Put(c);
          }
          break;
        case State::AfterEscape:
          if (c == 0) {
            out_.Put(kEscape);
            state = State::Plain;
          } else {
            lead = c;
            // With factor 2, c = 0x85 gives length 5 and lead bits 2; a distance byte of 0x10 then
            // gives (2 << 8) + 16 + 1 = 529, and 8 bytes are copied.
            length = c & lengthMask_;
            // Low bits that are all ones take one more length byte: factor 2, 0x3F, then 10 gives
            // length 73 and a copy of 76.
            state = length == lengthMask_ ? State::LengthByte : State::DistanceByte;
          }
          break;
        case State::LengthByte:
          length += c;
          state = State::DistanceByte;
          break;
        case State::DistanceByte: {
          const std::size_t distance = ((lead >> (8 - factor_)) << 8) + c + 1;
          out_.CopyFromBackUpToLimit(distance, length + 3);
          state = State::Plain;
          break;
        }
      }
    }
    if (in_.ReadPastEnd()) Damaged("compressed data ends too early");
  }

 private:
  void ReadFollowerSets() {
    // The sets arrive from 255 down to 0, and reading them in any other order would attach each
    // set to the wrong byte.
    for (int set = 255; set >= 0; --set) {
      const unsigned count = in_.Take(6);
      if (count > kMaxFollowers) Damaged("follower set too large");
      counts_[set] = static_cast<std::uint8_t>(count);
      for (unsigned i = 0; i < count; ++i) followers_[set][i] = static_cast<std::uint8_t>(in_.Take(8));
    }
  }

  std::uint8_t NextByte() {
    const unsigned count = counts_[last_];
    // An empty set or a 1 bit means eight literal bits follow; last_ starts at 0, so the first
    // byte is decoded with set 0.
    if (count == 0 || in_.Take(1) != 0) {
      last_ = static_cast<std::uint8_t>(in_.Take(8));
    } else {
      const unsigned index = in_.Take(IndexBits(count));
      if (index >= count) Damaged("follower index out of range");
      last_ = followers_[last_][index];
    }
    return last_;
  }

  BitInput& in_;
  MemberOutput& out_;
  unsigned factor_;
  unsigned lengthMask_;
  std::uint8_t last_ = 0;
  std::array<std::uint8_t, 256> counts_{};
  std::array<std::array<std::uint8_t, kMaxFollowers>, 256> followers_{};
};

}  // namespace

void Unreduce(BitInput& input, MemberOutput& output, unsigned factor) {
  if (factor < 1 || factor > 4) throw DamagedDataError("compression factor out of range");
  std::make_unique<Unreducer>(input, output, factor)->Run();
}

}  // namespace archive
