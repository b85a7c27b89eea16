/*
 * Builds a HuffmanTable from code lengths. It counts the lengths, checks them against the Kraft
 * sum to classify the code, and assigns canonical or inverted codes. It then stores each code
 * bit-reversed so that it can be indexed by bits read least significant first. Short codes fill
 * every primary slot they prefix; longer ones land in secondary tables appended after the primary
 * entries.
 */
#include "archive/huffman.h"

#include <algorithm>
#include <array>

namespace archive {
namespace {

constexpr unsigned kMaxCodeLength = 16;

std::uint32_t Reverse(std::uint32_t code, unsigned length) {
  std::uint32_t reversed = 0;
  for (unsigned i = 0; i < length; ++i) {
    reversed = (reversed << 1) | (code & 1);
    code >>= 1;
  }
  return reversed;
}

}  // namespace

CodeShape HuffmanTable::Build(const std::uint8_t* lengths, unsigned count, const std::uint32_t* symbolEntries,
                              unsigned primaryBits, CodeAssignment assignment) {
  std::array<unsigned, kMaxCodeLength + 1> lengthCount{};
  for (unsigned s = 0; s < count; ++s) {
    if (lengths[s] > kMaxCodeLength) return CodeShape::OverSubscribed;
    ++lengthCount[lengths[s]];
  }
  // Kraft sum, counted in units of 2^-16.
  long left = 1;
  // left holds the codes still unused at the current length: lengths {1,2,2} go 2-1=1, then 2-2=0,
  // which is Complete; {1,1,1} go 2-3, which is OverSubscribed, and the table is left untouched.
  for (unsigned length = 1; length <= kMaxCodeLength; ++length) {
    left = left * 2 - static_cast<long>(lengthCount[length]);
    if (left < 0) return CodeShape::OverSubscribed;
  }
  const CodeShape shape = left == 0 ? CodeShape::Complete : CodeShape::Incomplete;

  std::array<std::uint32_t, kMaxCodeLength + 2> nextCode{};
  lengthCount[0] = 0;
  for (unsigned length = 1; length <= kMaxCodeLength; ++length) {
    // First code of each length: lengths {2,1,3,3} give nextCode 0, 2, 6 for lengths 1 to 3, so
    // symbol 1 gets 0, symbol 0 gets 10, and symbols 2 and 3 get 110 and 111.
    nextCode[length + 1] = (nextCode[length] + lengthCount[length]) << 1;
  }
  // Bit patterns as they arrive: reversed, since the first bit read is the
  // code's most significant one.
  std::vector<std::uint32_t> patterns(count, 0);
  for (unsigned s = 0; s < count; ++s) {
    const unsigned length = lengths[s];
    if (length == 0) continue;
    std::uint32_t code = nextCode[length]++;
    // Inverted turns canonical 110 into 001.
    if (assignment == CodeAssignment::Inverted) code = ~code & ((1u << length) - 1);
    patterns[s] = Reverse(code, length);
  }

  primaryBits_ = primaryBits;
  primaryMask_ = (1u << primaryBits) - 1;
  const std::uint32_t invalid = huffman::MakeEntry(huffman::kInvalid, 0);
  entries_.assign(std::size_t{1} << primaryBits, invalid);

  // Widths of the secondary tables: enough bits for the longest code behind
  // each primary pattern.
  std::vector<std::uint8_t> secondaryBits(std::size_t{1} << primaryBits, 0);
  for (unsigned s = 0; s < count; ++s) {
    if (lengths[s] <= primaryBits) continue;
    std::uint8_t& bits = secondaryBits[patterns[s] & primaryMask_];
    bits = std::max<std::uint8_t>(bits, static_cast<std::uint8_t>(lengths[s] - primaryBits));
  }
  for (std::uint32_t prefix = 0; prefix <= primaryMask_; ++prefix) {
    if (secondaryBits[prefix] == 0) continue;
    // A link's value is the offset of its secondary table, and its extra field is that table's
    // width in bits.
    entries_[prefix] = huffman::MakeEntry(huffman::kLink, static_cast<std::uint32_t>(entries_.size()), secondaryBits[prefix]);
    entries_.resize(entries_.size() + (std::size_t{1} << secondaryBits[prefix]), invalid);
  }

  for (unsigned s = 0; s < count; ++s) {
    const unsigned length = lengths[s];
    if (length == 0) continue;
    const std::uint32_t entry = symbolEntries[s] | length;
    if (length <= primaryBits) {
      // A 7-bit code under 9 primary bits repeats every 128 slots, filling 4 of them, one for each
      // value of the two bits after it.
      for (std::uint32_t i = patterns[s]; i <= primaryMask_; i += 1u << length) entries_[i] = entry;
    } else {
      const std::uint32_t link = entries_[patterns[s] & primaryMask_];
      const unsigned width = huffman::ExtraOf(link);
      // Only the bits past the primary ones index the secondary table; a code shorter than the
      // table's width repeats in it like a short primary code.
      for (std::uint32_t i = patterns[s] >> primaryBits; i < (1u << width); i += 1u << (length - primaryBits)) {
        entries_[huffman::ValueOf(link) + i] = entry;
      }
    }
  }
  return shape;
}

}  // namespace archive
