#include "cookie/lzh_huffman.h"

#include <algorithm>

namespace cookie::lzh {

void AdaptiveHuffmanTree::Start() {
  for (int symbol = 0; symbol < kSymbols; ++symbol) {
    frequency_[symbol] = 1;
    child_[symbol] = static_cast<std::int16_t>(symbol + kTreeSize);
    parent_[symbol + kTreeSize] = static_cast<std::int16_t>(symbol);
  }
  // Each internal node joins the next two nodes not yet joined.
  for (int joined = 0, node = kSymbols; node <= kRoot; joined += 2, ++node) {
    frequency_[node] = frequency_[joined] + frequency_[joined + 1];
    child_[node] = static_cast<std::int16_t>(joined);
    SetParents(joined, node);
  }
  frequency_[kTreeSize] = 0xFFFF;
  parent_[kRoot] = 0;
}

void AdaptiveHuffmanTree::SetParents(int node, int parent) {
  parent_[node] = static_cast<std::int16_t>(parent);
  parent_[node + 1] = static_cast<std::int16_t>(parent);
}

// Halves every leaf frequency (rounding up) and builds the internal nodes
// afresh, keeping all nodes in order of frequency.
void AdaptiveHuffmanTree::Reconstruct() {
  int leaves = 0;
  for (int node = 0; node < kTreeSize; ++node) {
    if (child_[node] >= kTreeSize) {
      frequency_[leaves] = (frequency_[node] + 1) / 2;
      child_[leaves] = child_[node];
      ++leaves;
    }
  }
  for (int joined = 0, node = kSymbols; node < kTreeSize; joined += 2, ++node) {
    const std::uint32_t sum = frequency_[joined] + frequency_[joined + 1];
    // Nodes from `joined` on are sorted and frequency_[joined] < sum, so the
    // search stops at `joined` at the latest.
    int place = node - 1;
    while (sum < frequency_[place]) --place;
    ++place;
    std::copy_backward(frequency_.begin() + place, frequency_.begin() + node,
                       frequency_.begin() + node + 1);
    std::copy_backward(child_.begin() + place, child_.begin() + node, child_.begin() + node + 1);
    frequency_[place] = sum;
    child_[place] = static_cast<std::int16_t>(joined);
  }
  for (int node = 0; node < kTreeSize; ++node) {
    const int child = child_[node];
    if (child >= kTreeSize) {
      parent_[child] = static_cast<std::int16_t>(node);
    } else {
      SetParents(child, node);
    }
  }
}

void AdaptiveHuffmanTree::Update(int symbol) {
  if (frequency_[kRoot] == kRebuildFrequency) Reconstruct();
  int node = parent_[symbol + kTreeSize];
  do {
    const std::uint32_t count = ++frequency_[node];
    if (count > frequency_[node + 1]) {
      // Swap with the last node of lower frequency to keep the order; the
      // stop mark after the root ends the search.
      int swapWith = node + 1;
      while (count > frequency_[swapWith + 1]) ++swapWith;
      frequency_[node] = frequency_[swapWith];
      frequency_[swapWith] = count;

      const int moving = child_[node];
      parent_[moving] = static_cast<std::int16_t>(swapWith);
      if (moving < kTreeSize) parent_[moving + 1] = static_cast<std::int16_t>(swapWith);
      const int displaced = child_[swapWith];
      child_[swapWith] = static_cast<std::int16_t>(moving);
      parent_[displaced] = static_cast<std::int16_t>(node);
      if (displaced < kTreeSize) parent_[displaced + 1] = static_cast<std::int16_t>(node);
      child_[node] = static_cast<std::int16_t>(displaced);
      node = swapWith;
    }
    node = parent_[node];
  } while (node != 0);
}

namespace {

// How many of the 64 upper values have a code of 3, 4, ... 8 bits.
constexpr std::array<int, 6> kCodesOfLength{1, 3, 8, 12, 24, 16};

std::array<PositionCode, 64> MakePositionCodes() {
  std::array<PositionCode, 64> codes{};
  int value = 0;
  int code = 0;
  for (int length = 3; length <= 8; ++length) {
    for (int k = 0; k < kCodesOfLength[length - 3]; ++k, ++value, ++code) {
      codes[value] = {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(code << (8 - length))};
    }
    code <<= 1;
  }
  return codes;
}

std::array<PositionPrefix, 256> MakePositionPrefixes() {
  std::array<PositionPrefix, 256> prefixes{};
  const auto& codes = PositionCodes();
  for (int value = 0; value < 64; ++value) {
    const int span = 1 << (8 - codes[value].length);
    for (int k = 0; k < span; ++k) {
      prefixes[codes[value].bits + k] = {static_cast<std::uint8_t>(value), codes[value].length};
    }
  }
  return prefixes;
}

}  // namespace

const std::array<PositionCode, 64>& PositionCodes() {
  static const std::array<PositionCode, 64> codes = MakePositionCodes();
  return codes;
}

const std::array<PositionPrefix, 256>& PositionPrefixes() {
  static const std::array<PositionPrefix, 256> prefixes = MakePositionPrefixes();
  return prefixes;
}

}  // namespace cookie::lzh
