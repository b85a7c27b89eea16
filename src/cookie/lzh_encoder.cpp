#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

#include "cookie/lzh.h"
#include "cookie/lzh_huffman.h"

namespace cookie {

namespace {

using namespace lzh;

constexpr int kNil = kWindowSize;  // "no node" in the search trees
constexpr int kTreeCount = 4096;
constexpr int kFirstRoot = kWindowSize + 1;

class BitWriter {
 public:
  void Bit(int bit) {
    byte_ = static_cast<std::uint8_t>((byte_ << 1) | (bit & 1));
    if (++used_ == 8) {
      out_.push_back(byte_);
      byte_ = 0;
      used_ = 0;
    }
  }
  void Bits(int value, int count) {
    for (int k = count - 1; k >= 0; --k) Bit((value >> k) & 1);
  }
  // Pads the last byte with zero bits.
  std::vector<std::uint8_t> Finish() {
    if (used_ > 0) out_.push_back(static_cast<std::uint8_t>(byte_ << (8 - used_)));
    used_ = 0;
    return std::move(out_);
  }

 private:
  std::vector<std::uint8_t> out_;
  std::uint8_t byte_ = 0;
  int used_ = 0;
};

// Finds the longest earlier match for each position of the ring. Every
// position sits in one of 4096 binary search trees, chosen by its first byte
// and a hash of the next two, ordered by the following look-ahead bytes.
// How many of the kLookAhead bytes at `a` and `b` agree, counting from byte 1.
// Compares eight bytes at a time: this is where compression spends its time.
int CommonLength(const std::uint8_t* a, const std::uint8_t* b) {
  int length = 1;
  for (; length + 8 <= kLookAhead; length += 8) {
    std::uint64_t x;
    std::uint64_t y;
    std::memcpy(&x, a + length, 8);
    std::memcpy(&y, b + length, 8);
    if (x != y) {
      const std::uint64_t differ = x ^ y;
      const int bytes = std::endian::native == std::endian::little ? std::countr_zero(differ) / 8
                                                                   : std::countl_zero(differ) / 8;
      return length + bytes;
    }
  }
  while (length < kLookAhead && a[length] == b[length]) ++length;
  return length;
}

class MatchFinder {
 public:
  MatchFinder() {
    // The first kLookAhead - 1 bytes are mirrored past the end so that a
    // look-ahead never has to wrap.
    std::fill(std::begin(text), std::end(text), std::uint8_t{' '});
    std::fill(std::begin(parent_), std::end(parent_), kNil);
    std::fill(std::begin(larger_), std::end(larger_), kNil);
    std::fill(std::begin(smaller_), std::end(smaller_), kNil);
  }

  void Store(int position, std::uint8_t byte) {
    text[position] = byte;
    if (position < kLookAhead - 1) text[position + kWindowSize] = byte;
  }

  // Adds `position` and leaves its longest match in matchLength and
  // matchDistance; among matches of equal length the nearest wins.
  void Insert(int position);
  void Remove(int position);

  int matchLength = 0;
  int matchDistance = 0;  // back from the byte before `position`
  std::uint8_t text[kWindowSize + kLookAhead - 1];

 private:
  int RootOf(int position) const {
    const unsigned x = text[position + 1] ^ text[position + 2];
    return kFirstRoot + text[position] + 256 * static_cast<int>((x ^ (x >> 4)) & 15U);
  }
  void Replace(int old, int by);

  int parent_[kWindowSize + 1];
  int smaller_[kWindowSize + 1];
  int larger_[kWindowSize + 1 + kTreeCount];  // the roots keep their tree here
};

void MatchFinder::Insert(int position) {
  const std::uint8_t* key = &text[position];
  int node = RootOf(position);
  int order = 1;  // a root holds its tree on the larger side
  smaller_[position] = larger_[position] = kNil;
  matchLength = 0;
  for (;;) {
    int& next = order >= 0 ? larger_[node] : smaller_[node];
    if (next == kNil) {
      next = position;
      parent_[position] = node;
      return;
    }
    node = next;
    // Nodes of one tree share the first byte.
    const int length = CommonLength(key, &text[node]);
    order = length < kLookAhead ? key[length] - text[node + length] : 0;
    if (length > kThreshold) {
      const int distance = ((position - node) & (kWindowSize - 1)) - 1;
      if (length > matchLength || (length == matchLength && distance < matchDistance)) {
        matchLength = length;
        matchDistance = distance;
      }
      if (length >= kLookAhead) break;
    }
  }
  // `position` holds the same look-ahead as `node`: it takes node's place.
  Replace(node, position);
}

// Puts `by` where `old` was in its tree and takes `old` out.
void MatchFinder::Replace(int old, int by) {
  parent_[by] = parent_[old];
  smaller_[by] = smaller_[old];
  larger_[by] = larger_[old];
  parent_[smaller_[old]] = by;
  parent_[larger_[old]] = by;
  const int above = parent_[old];
  if (larger_[above] == old) {
    larger_[above] = by;
  } else {
    smaller_[above] = by;
  }
  parent_[old] = kNil;
}

void MatchFinder::Remove(int position) {
  if (parent_[position] == kNil) return;
  int successor;
  if (larger_[position] == kNil) {
    successor = smaller_[position];
  } else if (smaller_[position] == kNil) {
    successor = larger_[position];
  } else {
    // The largest node of the smaller side takes the removed node's place.
    successor = smaller_[position];
    if (larger_[successor] != kNil) {
      while (larger_[successor] != kNil) successor = larger_[successor];
      larger_[parent_[successor]] = smaller_[successor];
      parent_[smaller_[successor]] = parent_[successor];
      smaller_[successor] = smaller_[position];
      parent_[smaller_[position]] = successor;
    }
    larger_[successor] = larger_[position];
    parent_[larger_[position]] = successor;
  }
  parent_[successor] = parent_[position];
  const int above = parent_[position];
  if (larger_[above] == position) {
    larger_[above] = successor;
  } else {
    smaller_[above] = successor;
  }
  parent_[position] = kNil;
}

class Encoder {
 public:
  void Symbol(int symbol) {
    // Collect the path from the leaf up to the root, then send it root first.
    // The path can be longer than 16 bits, so no fixed-width register is used.
    int length = 0;
    for (int node = tree_.LeafOf(symbol); node != kRoot; node = tree_.Parent(node)) {
      path_[length++] = static_cast<std::uint8_t>(node & 1);
    }
    while (length > 0) bits_.Bit(path_[--length]);
    tree_.Update(symbol);
  }

  void Distance(int distance) {
    const PositionCode code = PositionCodes()[distance >> 6];
    bits_.Bits(code.bits >> (8 - code.length), code.length);
    bits_.Bits(distance & 0x3F, 6);
  }

  std::vector<std::uint8_t> Finish() { return bits_.Finish(); }

 private:
  AdaptiveHuffmanTree tree_;
  BitWriter bits_;
  std::uint8_t path_[kTreeSize];
};

}  // namespace

std::vector<std::uint8_t> LzhCompress(std::span<const std::uint8_t> data) {
  auto finder = std::make_unique<MatchFinder>();
  auto encoder = std::make_unique<Encoder>();
  std::size_t next = 0;  // next input byte to enter the ring

  int oldest = 0;                  // the position the next input byte overwrites
  int current = kFirstWritePosition;  // start of the look-ahead
  int ahead = 0;                   // bytes in the look-ahead
  for (; ahead < kLookAhead && next < data.size(); ++ahead) finder->Store(current + ahead, data[next++]);
  // The spaces before the first byte can be matched too.
  for (int k = 1; k <= kLookAhead; ++k) finder->Insert(current - k);
  finder->Insert(current);

  while (ahead > 0) {
    int length = std::min(finder->matchLength, ahead);
    if (length <= kThreshold) {
      length = 1;
      encoder->Symbol(finder->text[current]);
    } else {
      encoder->Symbol(MatchSymbol(length));
      encoder->Distance(finder->matchDistance);
    }
    for (int k = 0; k < length; ++k) {
      finder->Remove(oldest);
      if (next < data.size()) {
        finder->Store(oldest, data[next++]);
      } else {
        --ahead;
      }
      oldest = (oldest + 1) & (kWindowSize - 1);
      current = (current + 1) & (kWindowSize - 1);
      if (ahead > 0) finder->Insert(current);
    }
  }
  return encoder->Finish();
}

}  // namespace cookie
