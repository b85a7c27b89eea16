/*
 * Decodes an imploded member. Run reads the optional literal tree and the length and distance
 * trees, then turns flagged items into literals or back-copies until the output holds its declared
 * size. BitInput and MemberOutput belong to the caller, and each Exploder decodes a single member.
 */
#include <array>

#include "archive/huffman.h"
#include "archive/legacy_methods.h"

namespace archive {
namespace {

using namespace huffman;

// Primary width of the tree tables; codes longer than 9 bits go through a secondary table.
constexpr unsigned kTreeBits = 9;

[[noreturn]] void Damaged(const char* what) { throw DamagedDataError(what); }

struct ValueEntries {
  std::array<std::uint32_t, 256> entries{};
  constexpr ValueEntries() {
    for (std::uint32_t s = 0; s < 256; ++s) entries[s] = MakeEntry(kValue, s);
  }
};
// Symbol s of any implode tree decodes to the plain value s.
constexpr ValueEntries kValues;

class Exploder {
 public:
  Exploder(BitInput& input, MemberOutput& output, bool largeWindow, bool literalTree)
      : in_(input),
        out_(output),
        distanceLowBits_(largeWindow ? 7 : 6),
        minMatch_(literalTree ? 3 : 2),
        literalTree_(literalTree) {}

  void Run() {
    if (literalTree_) ReadTree(literals_, 256);
    ReadTree(lengths_, 64);
    ReadTree(distances_, 64);
    while (!out_.Full()) {
      in_.Refill();
      if (in_.Take(1) != 0) {
        out_.Put(static_cast<std::uint8_t>(literalTree_ ? Decode(literals_) : in_.Take(8)));
        continue;
      }
      // Distance is (tree value << low bits | raw low bits) + 1, so with the 8 KB window, low bits
      // 5 and tree value 3 give (3 << 7 | 5) + 1 = 390.
      const unsigned low = in_.Take(distanceLowBits_);
      const std::size_t distance = ((Decode(distances_) << distanceLowBits_) | low) + 1;
      std::size_t length = Decode(lengths_);
      // Tree value 63 takes eight more bits, so with a literal tree 63 + 200 + 3 gives a 266-byte
      // match.
      if (length == 63) length += in_.Take(8);
      out_.CopyFromBackUpToLimit(distance, length + minMatch_);
    }
    if (in_.ReadPastEnd()) Damaged("compressed data ends too early");
  }

 private:
  // A tree is stored as runs of equal code lengths: a byte holding the
  // number of bytes that follow, less one, then per byte the run length
  // less one (high nibble) and the code length less one (low nibble).
  void ReadTree(HuffmanTable& table, unsigned symbols) {
    std::array<std::uint8_t, 256> lengths{};
    const unsigned bytes = in_.Take(8) + 1;
    unsigned filled = 0;
    for (unsigned i = 0; i < bytes; ++i) {
      const unsigned byte = in_.Take(8);
      const unsigned run = (byte >> 4) + 1;
      // Because every run is checked against what is left, filled never passes symbols; byte 0x23
      // means three codes of length 4.
      if (run > symbols - filled) Damaged("tree describes too many codes");
      for (unsigned k = 0; k < run; ++k) lengths[filled++] = static_cast<std::uint8_t>((byte & 15) + 1);
    }
    if (filled != symbols) Damaged("tree describes too few codes");
    // Only a complete code is accepted, and a complete code leaves no table slot invalid, so
    // Decode does not check the entry kind.
    if (table.Build(lengths.data(), symbols, kValues.entries.data(), kTreeBits, CodeAssignment::Inverted) !=
        CodeShape::Complete) {
      Damaged("tree is not a complete code");
    }
  }

  unsigned Decode(const HuffmanTable& table) {
    // Implode codes reach 16 bits, and Lookup needs 16 valid bits to see the whole code.
    if (in_.Count() < 16) in_.Refill();
    const std::uint32_t entry = table.Lookup(in_.Bits());
    in_.Consume(LengthOf(entry));
    return ValueOf(entry);
  }

  BitInput& in_;
  MemberOutput& out_;
  unsigned distanceLowBits_;
  unsigned minMatch_;
  bool literalTree_;
  HuffmanTable literals_;
  HuffmanTable lengths_;
  HuffmanTable distances_;
};

}  // namespace

void Explode(BitInput& input, MemberOutput& output, bool largeWindow, bool literalTree) {
  Exploder(input, output, largeWindow, literalTree).Run();
}

}  // namespace archive
