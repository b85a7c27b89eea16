/*
 * Decodes raw deflate data. Run reads block headers up to the final block and hands each block to
 * a stored copy, to the fixed tables, or to dynamic tables read from the block. DecodeBlock writes
 * literals and matches straight at the output's position and refuses bytes past the room the
 * output offers. Symbol entries carry a base value and an extra-bit count, so a length or distance
 * is one lookup plus a masked add.
 */
#include "archive/inflate.h"

#include <array>

#include "archive/huffman.h"

namespace archive {
namespace {

using namespace huffman;

// Primary table widths; longer literal/length or distance codes use secondary tables.
constexpr unsigned kLiteralBits = 10;
constexpr unsigned kDistanceBits = 8;
constexpr unsigned kMaxMatch = 258;

// Length symbol 257 + i has base kLengthBase[i] and kLengthExtra[i] extra bits: symbol 269 gives
// 19 plus 2 bits, so 19 to 22.
constexpr std::array<std::uint16_t, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Distance code 10 gives 33 plus 4 extra bits, so 33 to 48.
constexpr std::array<std::uint16_t, 30> kDistanceBase{1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                                      33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                                      1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                      6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// Order in which the 3-bit lengths of the code-length code arrive.
constexpr std::array<std::uint8_t, 19> kCodeLengthOrder{16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

struct SymbolEntries {
  std::array<std::uint32_t, 288> literal{};
  std::array<std::uint32_t, 32> distance{};
  std::array<std::uint32_t, 19> codeLength{};
};

constexpr SymbolEntries MakeSymbolEntries() {
  SymbolEntries e{};
  for (std::uint32_t s = 0; s < 256; ++s) e.literal[s] = MakeEntry(kValue, s);
  e.literal[256] = MakeEntry(kEndOfBlock, 0);
  for (std::uint32_t s = 257; s < 286; ++s) e.literal[s] = MakeEntry(kBaseAndExtra, kLengthBase[s - 257], kLengthExtra[s - 257]);
  // Symbols 286 and 287, and distances 30 and 31, only complete the fixed code; DecodeBlock
  // refuses any of them it decodes.
  e.literal[286] = e.literal[287] = MakeEntry(kInvalid, 0);
  for (std::uint32_t s = 0; s < 30; ++s) e.distance[s] = MakeEntry(kBaseAndExtra, kDistanceBase[s], kDistanceExtra[s]);
  e.distance[30] = e.distance[31] = MakeEntry(kInvalid, 0);
  for (std::uint32_t s = 0; s < 19; ++s) e.codeLength[s] = MakeEntry(kValue, s);
  return e;
}

constexpr SymbolEntries kSymbols = MakeSymbolEntries();

[[noreturn]] void Damaged(const char* what) { throw DamagedDataError(what); }

struct FixedTables {
  HuffmanTable literal;
  HuffmanTable distance;
  FixedTables() {
    std::array<std::uint8_t, 288> lengths{};
    // Fixed code: symbols 0-143 take 8 bits, 144-255 nine, 256-279 seven and 280-287 eight.
    for (unsigned s = 0; s < 288; ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    literal.Build(lengths.data(), 288, kSymbols.literal.data(), kLiteralBits);
    std::array<std::uint8_t, 32> distanceLengths;
    distanceLengths.fill(5);
    distance.Build(distanceLengths.data(), 32, kSymbols.distance.data(), kDistanceBits);
  }
};

const FixedTables& Fixed() {
  // Built once, on the first fixed block.
  static const FixedTables tables;
  return tables;
}

class Inflater {
 public:
  Inflater(BitInput& input, MemberOutput& output) : in_(input), out_(output) {}

  void Run() {
    bool last = false;
    while (!last) {
      in_.Refill();
      // A block header is a final-block flag and a two-bit type, and type 3 is refused.
      last = in_.Take(1) != 0;
      switch (in_.Take(2)) {
        case 0: CopyStoredBlock(); break;
        case 1: DecodeBlock(Fixed().literal, Fixed().distance); break;
        case 2:
          ReadDynamicTables();
          DecodeBlock(literal_, distance_);
          break;
        default: Damaged("invalid block type");
      }
    }
    // Checked once, after the last block, and not inside the decoding loops.
    if (in_.ReadPastEnd()) Damaged("compressed data ends too early");
  }

 private:
  // A stored block holds LEN and its complement NLEN on a byte boundary, so LEN 5 needs NLEN
  // 0xFFFA.
  void CopyStoredBlock() {
    in_.AlignToByte();
    const std::uint32_t length = in_.Take(16);
    const std::uint32_t complement = in_.Take(16);
    if (in_.ReadPastEnd()) Damaged("compressed data ends too early");
    if ((length ^ 0xFFFF) != complement) Damaged("stored block length check failed");
    // Checked before MakeRoom, so that the declared size bounds what is reserved.
    if (length > out_.Limit() - out_.Produced()) Damaged("member longer than its declared size");
    out_.MakeRoom(length);
    if (!in_.ReadAlignedBytes(out_.pos(), length)) Damaged("compressed data ends too early");
    out_.pos() += length;
  }

  void ReadDynamicTables() {
    const unsigned literalCount = in_.Take(5) + 257;
    const unsigned distanceCount = in_.Take(5) + 1;
    const unsigned codeLengthCount = in_.Take(4) + 4;
    // Five bits allow up to 288 literal and 32 distance codes, and the last two of each are
    // refused.
    if (literalCount > 286 || distanceCount > 30) Damaged("too many codes");

    std::array<std::uint8_t, 19> codeLengthLengths{};
    in_.Refill();
    for (unsigned i = 0; i < codeLengthCount; ++i) codeLengthLengths[kCodeLengthOrder[i]] = static_cast<std::uint8_t>(in_.Take(3));
    // Code-length codes have at most 7 bits, so the 7-bit primary table holds them all; an
    // incomplete code is accepted.
    if (codeLengths_.Build(codeLengthLengths.data(), 19, kSymbols.codeLength.data(), 7) == CodeShape::OverSubscribed) {
      Damaged("invalid code lengths code");
    }

    // Literal and distance lengths form one sequence, so a repeat may run across the boundary
    // between them.
    std::array<std::uint8_t, 286 + 30> lengths{};
    const unsigned total = literalCount + distanceCount;
    unsigned filled = 0;
    while (filled < total) {
      in_.Refill();
      const std::uint32_t entry = codeLengths_.Lookup(in_.Bits());
      if (KindOf(entry) != kValue) Damaged("invalid code length code");
      in_.Consume(LengthOf(entry));
      const unsigned symbol = ValueOf(entry);
      if (symbol < 16) {
        lengths[filled++] = static_cast<std::uint8_t>(symbol);
        continue;
      }
      std::uint8_t repeated = 0;
      unsigned times = 0;
      // 16 repeats the previous length 3 to 6 times; 17 and 18 write zeros, 3 to 10 and 11 to 138
      // times.
      if (symbol == 16) {
        if (filled == 0) Damaged("length repeat without a previous length");
        repeated = lengths[filled - 1];
        times = 3 + in_.Take(2);
      } else if (symbol == 17) {
        times = 3 + in_.Take(3);
      } else {
        times = 11 + in_.Take(7);
      }
      if (times > total - filled) Damaged("code lengths overrun");
      while (times-- > 0) lengths[filled++] = repeated;
    }
    // Without a code for symbol 256 the block could never end.
    if (lengths[256] == 0) Damaged("no end-of-block code");
    if (literal_.Build(lengths.data(), literalCount, kSymbols.literal.data(), kLiteralBits) == CodeShape::OverSubscribed ||
        distance_.Build(lengths.data() + literalCount, distanceCount, kSymbols.distance.data(), kDistanceBits) ==
            CodeShape::OverSubscribed) {
      Damaged("invalid literal or distance code");
    }
  }

  // The hot loop. Each round has 56 fresh bits: enough for a length code
  // with its extra bits (15 + 5) and a distance code with its extra bits
  // (15 + 13).
  void DecodeBlock(const HuffmanTable& literals, const HuffmanTable& distances) {
    std::uint8_t*& pos = out_.pos();
    for (;;) {
      if (out_.room_end() - pos < static_cast<std::ptrdiff_t>(kMaxMatch)) out_.MakeRoom(kMaxMatch);
      in_.Refill();
      // bits is a local copy shifted as each code is read; the input is consumed only once the
      // whole length and distance pair is decoded.
      std::uint64_t bits = in_.Bits();
      std::uint32_t entry = literals.Lookup(bits);
      unsigned used = LengthOf(entry);
      bits >>= used;
      const Kind kind = KindOf(entry);
      if (kind == kValue) {
        in_.Consume(used);
        if (pos == out_.room_end()) Damaged("member longer than its declared size");
        *pos++ = static_cast<std::uint8_t>(ValueOf(entry));
        continue;
      }
      if (kind == kEndOfBlock) {
        in_.Consume(used);
        return;
      }
      if (kind != kBaseAndExtra) Damaged("invalid literal/length code");
      unsigned extra = ExtraOf(entry);
      // Length symbol 265 (base 11, 1 extra bit) with extra bit 1 gives length 12.
      const std::size_t length = ValueOf(entry) + (bits & ((1u << extra) - 1));
      bits >>= extra;
      used += extra;

      entry = distances.Lookup(bits);
      if (KindOf(entry) != kBaseAndExtra) Damaged("invalid distance code");
      const unsigned distanceLength = LengthOf(entry);
      bits >>= distanceLength;
      extra = ExtraOf(entry);
      const std::size_t distance = ValueOf(entry) + (bits & ((1u << extra) - 1));
      in_.Consume(used + distanceLength + extra);

      // A distance may reach only bytes already written to this output.
      if (distance > static_cast<std::size_t>(pos - out_.begin())) Damaged("distance too far back");
      if (length > static_cast<std::size_t>(out_.room_end() - pos)) Damaged("member longer than its declared size");
      CopyMatch(pos, distance, length);
    }
  }

  // The output has at least 16 spare bytes behind its room, so copies may
  // run up to 7 bytes past the match.
  static void CopyMatch(std::uint8_t*& pos, std::size_t distance, std::size_t length) {
    // The copy runs forward from the source, so an overlapping match repeats its last distance
    // bytes: distance 3 and length 7 after abc write abcabca.
    std::uint8_t* to = pos;
    const std::uint8_t* from = pos - distance;
    std::uint8_t* const end = pos + length;
    // Each 8-byte chunk reads bytes at least 8 behind it, all written before that chunk starts.
    if (distance >= 8) {
      do {
        std::memcpy(to, from, 8);
        to += 8;
        from += 8;
      } while (to < end);
    } else if (distance == 1) {
      // Distance 1 repeats one byte length times.
      std::memset(to, *from, length);
    } else {
      do *to++ = *from++;
      while (to < end);
    }
    // Later output starts at end, over any bytes the chunked copy wrote beyond it.
    pos = end;
  }

  BitInput& in_;
  MemberOutput& out_;
  HuffmanTable literal_;
  HuffmanTable distance_;
  HuffmanTable codeLengths_;
};

}  // namespace

void Inflate(BitInput& input, MemberOutput& output) { Inflater(input, output).Run(); }

}  // namespace archive
