// Prefix-code look-up tables shared by the deflate and implode decoders.
//
// A table is indexed by the next input bits (least significant first). Codes
// no longer than the primary width sit directly in the first 2^primary
// entries, repeated for every value of the bits behind them; longer codes
// share a primary entry that links to a small secondary table indexed by the
// bits after the primary ones.
#pragma once

#include <cstdint>
#include <vector>

namespace archive {

// Entry layout: bits 0-4 code length (bits to consume), bits 5-7 kind,
// bits 8-15 extra bits (or, for a link, the secondary table's width),
// bits 16-31 value (or, for a link, the secondary table's offset).
namespace huffman {
enum Kind : std::uint32_t { kValue = 0, kBaseAndExtra = 1, kEndOfBlock = 2, kLink = 3, kInvalid = 4 };

constexpr std::uint32_t MakeEntry(Kind kind, std::uint32_t value, std::uint32_t extra = 0) {
  return value << 16 | extra << 8 | static_cast<std::uint32_t>(kind) << 5;
}
constexpr unsigned LengthOf(std::uint32_t entry) { return entry & 31; }
constexpr Kind KindOf(std::uint32_t entry) { return static_cast<Kind>((entry >> 5) & 7); }
constexpr unsigned ExtraOf(std::uint32_t entry) { return (entry >> 8) & 0xFF; }
constexpr unsigned ValueOf(std::uint32_t entry) { return entry >> 16; }
}  // namespace huffman

enum class CodeShape { Complete, Incomplete, OverSubscribed };

// Which bit patterns the code lengths stand for.
enum class CodeAssignment {
  Canonical,   // deflate: shorter codes first, numerically ascending
  Inverted,    // implode: every bit of the canonical code flipped
};

class HuffmanTable {
 public:
  // Builds the table for `count` symbols with the given code lengths (0 =
  // unused, at most 16). `symbolEntries[s]` is the entry of symbol s without
  // its length. Patterns no code covers decode as kInvalid. Nothing is built
  // for an over-subscribed set of lengths.
  CodeShape Build(const std::uint8_t* lengths, unsigned count, const std::uint32_t* symbolEntries,
                  unsigned primaryBits, CodeAssignment assignment = CodeAssignment::Canonical);

  // The entry for the code at the front of `bits` (at least 16 bits valid).
  std::uint32_t Lookup(std::uint64_t bits) const {
    const std::uint32_t entry = entries_[bits & primaryMask_];
    if (huffman::KindOf(entry) != huffman::kLink) return entry;
    const std::uint32_t sub = static_cast<std::uint32_t>(bits >> primaryBits_) & ((1u << huffman::ExtraOf(entry)) - 1);
    return entries_[huffman::ValueOf(entry) + sub];
  }
  const std::uint32_t* data() const { return entries_.data(); }
  unsigned primaryBits() const { return primaryBits_; }

 private:
  std::vector<std::uint32_t> entries_;
  unsigned primaryBits_ = 0;
  std::uint32_t primaryMask_ = 0;
};

}  // namespace archive
