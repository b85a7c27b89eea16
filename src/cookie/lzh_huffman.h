// The coding parts shared by the LZH encoder and decoder: the adaptive
// Huffman tree of the literal and length symbols, and the fixed prefix code
// of the upper six bits of a match position.
#pragma once

#include <array>
#include <cstdint>

namespace cookie::lzh {

inline constexpr int kWindowSize = 4096;         // ring buffer
inline constexpr int kLookAhead = 60;            // longest match
inline constexpr int kThreshold = 2;             // a match is longer than this
inline constexpr int kFirstWritePosition = kWindowSize - kLookAhead;
inline constexpr int kSymbols = 256 - kThreshold + kLookAhead;  // 314
inline constexpr int kTreeSize = 2 * kSymbols - 1;              // 627 nodes
inline constexpr int kRoot = kTreeSize - 1;
inline constexpr std::uint32_t kRebuildFrequency = 0x8000;

// Symbol of a match of `length` bytes, and back.
constexpr int MatchSymbol(int length) { return 255 - kThreshold + length; }
constexpr int MatchLength(int symbol) { return symbol - 255 + kThreshold; }

// Nodes are kept in order of frequency (sibling property). A node's children
// sit at child[n] (bit 0) and child[n] + 1 (bit 1); a leaf's child entry is
// its symbol + kTreeSize. parent[] is indexed by node, and by symbol +
// kTreeSize for leaves.
class AdaptiveHuffmanTree {
 public:
  AdaptiveHuffmanTree() { Start(); }

  void Start();
  // Counts one more occurrence of `symbol`, rebuilding first if the root is full.
  void Update(int symbol);

  int Child(int node) const { return child_[node]; }
  int Parent(int node) const { return parent_[node]; }
  int LeafOf(int symbol) const { return parent_[symbol + kTreeSize]; }
  std::uint32_t Frequency(int node) const { return frequency_[node]; }

 private:
  void Reconstruct();
  void SetParents(int node, int parent);

  std::array<std::uint32_t, kTreeSize + 1> frequency_{};  // last entry: stop mark
  std::array<std::int16_t, kTreeSize + kSymbols> parent_{};
  std::array<std::int16_t, kTreeSize> child_{};
};

// The fixed code of a match position's upper six bits: codes of 3 to 8 bits.
struct PositionCode {
  std::uint8_t length;  // bits
  std::uint8_t bits;    // the code, left-aligned in 8 bits
};
const std::array<PositionCode, 64>& PositionCodes();

// For each 8-bit look-ahead: the upper six position bits whose code it starts with.
struct PositionPrefix {
  std::uint8_t upper;
  std::uint8_t length;
};
const std::array<PositionPrefix, 256>& PositionPrefixes();

}  // namespace cookie::lzh
