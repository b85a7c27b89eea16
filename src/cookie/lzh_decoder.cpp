#include <algorithm>
#include <memory>

#include "cookie/lzh.h"
#include "cookie/lzh_huffman.h"

namespace cookie {

namespace {

using namespace lzh;

// Bits most significant first, a byte at a time; zeros once the payload ends.
class BitReader {
 public:
  explicit BitReader(PayloadReader& input) : input_(input) {}

  int Bit() {
    if (available_ == 0) {
      const int next = input_.Next();
      byte_ = next < 0 ? 0 : static_cast<unsigned>(next);
      available_ = 8;
    }
    --available_;
    return static_cast<int>((byte_ >> available_) & 1U);
  }

  int Bits(int count) {
    int value = 0;
    for (int k = 0; k < count; ++k) value = (value << 1) | Bit();
    return value;
  }

 private:
  PayloadReader& input_;
  unsigned byte_ = 0;
  int available_ = 0;
};

// Working storage of one expansion: the ring buffer and the tree.
struct DecoderState {
  std::uint8_t ring[kWindowSize];
  AdaptiveHuffmanTree tree;
};

int DecodeSymbol(AdaptiveHuffmanTree& tree, BitReader& bits) {
  int node = tree.Child(kRoot);
  while (node < kTreeSize) node = tree.Child(node + bits.Bit());
  const int symbol = node - kTreeSize;
  tree.Update(symbol);
  return symbol;
}

// The distance back from the byte before the write position.
int DecodeDistance(BitReader& bits) {
  const int lookAhead = bits.Bits(8);
  const PositionPrefix prefix = PositionPrefixes()[lookAhead];
  // The eight bits hold the prefix code and the first of the six lower bits.
  const int lower = (lookAhead << (prefix.length - 2)) | bits.Bits(prefix.length - 2);
  return (prefix.upper << 6) | (lower & 0x3F);
}

}  // namespace

void LzhExpand(PayloadReader& input, ExpandedWriter& output, std::int64_t expandedSize) {
  auto state = std::make_unique<DecoderState>();
  std::uint8_t* ring = state->ring;
  // The whole ring starts as spaces; writing starts at kFirstWritePosition.
  std::fill(ring, ring + kWindowSize, std::uint8_t{' '});
  int write = kFirstWritePosition;
  BitReader bits(input);

  std::int64_t written = 0;
  const auto emit = [&](std::uint8_t byte) {
    output.Put(byte);
    ring[write] = byte;
    write = (write + 1) & (kWindowSize - 1);
    ++written;
  };

  while (written < expandedSize) {
    const int symbol = DecodeSymbol(state->tree, bits);
    if (symbol < 256) {
      emit(static_cast<std::uint8_t>(symbol));
      continue;
    }
    const int from = (write - DecodeDistance(bits) - 1) & (kWindowSize - 1);
    const int length = MatchLength(symbol);
    for (int k = 0; k < length && written < expandedSize; ++k) {
      emit(ring[(from + k) & (kWindowSize - 1)]);
    }
  }
}

}  // namespace cookie
