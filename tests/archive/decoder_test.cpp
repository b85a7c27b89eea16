// The decoders on streams made by our test encoders (checked against
// `unzip -p`), on hand-made deflate streams, and on the inputs the fuzzers
// kept.
#include <gtest/gtest.h>

#include <random>

#include "archive/inflate.h"
#include "archive/legacy_methods.h"
#include "archive/reader.h"
#include "test_encoders.h"
#include "test_archives.h"

namespace archive {
namespace {

using ziptest::Bytes;

// Text with repeats near and far, runs, and a stretch of noise.
Bytes SampleData(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  const std::vector<std::string> words{"yin ", "yang ", "line ", "changing ", "hexagram ", "trigram\r\n", "the ", "of "};
  Bytes data;
  while (data.size() < size) {
    const unsigned pick = random() % 20;
    if (pick < 15) {
      const std::string& word = words[random() % words.size()];
      data.insert(data.end(), word.begin(), word.end());
    } else if (pick < 17) {
      data.insert(data.end(), 20 + random() % 400, static_cast<std::uint8_t>(random()));
    } else {
      for (unsigned i = 0, n = 50 + random() % 300; i < n; ++i) data.push_back(static_cast<std::uint8_t>(random()));
    }
  }
  data.resize(size);
  return data;
}

ziptest::MemberSpec Member(const std::string& name, std::uint16_t method, std::uint16_t flags, const Bytes& plain,
                           Bytes packed) {
  return {name, method, flags, std::move(packed), ziptest::Crc(plain), static_cast<std::uint32_t>(plain.size())};
}

// Our reader and unzip both give back `plain` from the archive.
void ExpectBothDecoders(const std::vector<ziptest::MemberSpec>& members, const Bytes& expected) {
  const Bytes archive = ziptest::BuildArchive(members).bytes;
  Bytes ours;
  LoadArchiveMemberFromBytes(archive, "*", ours);
  EXPECT_TRUE(ours == expected) << "our reader differs";
  const ziptest::TempFile file(archive);
  Bytes theirs;
  if (!ziptest::UnzipPrint(file.path(), theirs) && theirs.empty()) {
    ADD_FAILURE() << "unzip could not decode the stream (is unzip installed?)";
    return;
  }
  EXPECT_TRUE(theirs == expected) << "unzip differs: the test encoder is wrong";
}

TEST(Shrink, EncoderStreamsWithPartialClearsDecodeLikeUnzip) {
  struct Case {
    std::size_t size;
    std::size_t clearInterval;
  };
  // Small and large inputs; clears every few codes while the table is
  // small, and clears of the full table (about one per 8000 codes).
  for (const Case c : {Case{1, 0}, Case{300, 0}, Case{6000, 37}, Case{60000, 0}, Case{200000, 0}}) {
    SCOPED_TRACE(c.size);
    const Bytes plain = SampleData(c.size, 20000);
    ExpectBothDecoders({Member("s.bin", 1, 0, plain, ziptest::Shrink(plain, c.clearInterval))}, plain);
  }
}

TEST(Implode, EveryDictionaryAndTreeCombinationDecodesLikeUnzip) {
  for (const bool largeWindow : {false, true}) {
    for (const bool literalTree : {false, true}) {
      SCOPED_TRACE(std::to_string(largeWindow) + std::to_string(literalTree));
      const Bytes plain = SampleData(30000, 7);
      const std::uint16_t flags = (largeWindow ? kFlagLargeWindow : 0) | (literalTree ? kFlagLiteralTree : 0);
      ExpectBothDecoders({Member("i.bin", 6, flags, plain, ziptest::Implode(plain, largeWindow, literalTree))}, plain);
    }
  }
}

// Raw decoding with a declared size.
Bytes Decode(const Bytes& packed, std::uint64_t declared, void (*decode)(BitInput&, MemberOutput&)) {
  MemoryPieceSource source(packed.data(), packed.size());
  BitInput input(source);
  Bytes out;
  MemberOutput output(out, declared);
  decode(input, output);
  output.Finish();
  return out;
}

void InflateStream(BitInput& in, MemberOutput& out) { Inflate(in, out); }

TEST(Shrink, AFloodOfClearsFreesLeavesOnlyAndKeepsFreedStrings) {
  // 9-bit codes: a b c, clear, 257 and 258 as they are being defined
  // ("cc", "ccc"), 200000 clears (the first frees 258, the next 257, the
  // rest nothing), then 258 again: free, it still stands for "ccc", and as
  // the code being defined it gives "ccc" plus its first byte.
  std::vector<unsigned> codes{'a', 'b', 'c', 256, 2, 257, 258};
  for (int i = 0; i < 200000; ++i) codes.insert(codes.end(), {256, 2});
  codes.push_back(258);
  Bytes packed;
  std::uint32_t buffer = 0;
  unsigned count = 0;
  for (const unsigned code : codes) {
    buffer |= code << count;
    for (count += 9; count >= 8; count -= 8, buffer >>= 8) packed.push_back(static_cast<std::uint8_t>(buffer));
  }
  if (count > 0) packed.push_back(static_cast<std::uint8_t>(buffer));
  EXPECT_EQ(Decode(packed, 12, Unshrink), ziptest::Text("abcccccccccc"));
}

TEST(Inflate, HandMadeBlocks) {
  // Fixed codes: "a" then a match of length 3 at distance 1, end of block.
  // Bits: 1 (final), 01 (fixed), 'a' = 0x61 -> 8-bit code 0x91, length
  // 3 -> code 257 = 0000001, distance 1 -> 00000, end 0000000.
  const Bytes fixed{0x4B, 0x04, 0x02, 0x00};
  EXPECT_EQ(Decode(fixed, 100, InflateStream), ziptest::Text("aaaa"));
  // A stored block.
  EXPECT_EQ(Decode({0x01, 0x03, 0x00, 0xFC, 0xFF, 'x', 'y', 'z'}, 3, InflateStream), ziptest::Text("xyz"));
}

TEST(Inflate, DamageIsDetected) {
  const std::vector<std::pair<const char*, Bytes>> cases{
      {"block type 3", {0x07}},
      {"stored length check", {0x01, 0x03, 0x00, 0xFC, 0xFE, 'x', 'y', 'z'}},
      {"stored data cut short", {0x01, 0x03, 0x00, 0xFC, 0xFF, 'x'}},
      {"distance before the start", {0x03, 0x02, 0x02, 0x00}},  // fixed: match at distance 1 first
      {"no final block", {0x00, 0x00, 0x00, 0xFF, 0xFF}},
      {"fixed stream without its end", {0x4B, 0x04}},
  };
  for (const auto& [what, stream] : cases) EXPECT_THROW(Decode(stream, 100, InflateStream), DamagedDataError) << what;
  // More output than declared.
  EXPECT_THROW(Decode({0x01, 0x03, 0x00, 0xFC, 0xFF, 'x', 'y', 'z'}, 2, InflateStream), DamagedDataError);
}

// ------------------------------------------------------- streamed extraction

// Keeps what it is handed and the largest piece.
class KeepingSink final : public MemberSink {
 public:
  void Write(const std::uint8_t* data, std::size_t size) override {
    bytes.insert(bytes.end(), data, data + size);
    largest = std::max(largest, size);
  }
  Bytes bytes;
  std::size_t largest = 0;
};

// Deflate with the fixed codes: `literals` as they are, then `repeats`
// matches of 258 bytes at distance 32768, the farthest a match may reach.
Bytes FarMatches(const Bytes& literals, std::size_t repeats) {
  Bytes out;
  std::uint32_t buffer = 0;
  unsigned count = 0;
  auto bits = [&](std::uint32_t value, unsigned n) {  // least significant bit first
    for (unsigned i = 0; i < n; ++i) {
      buffer |= ((value >> i) & 1u) << count;
      if (++count == 8) {
        out.push_back(static_cast<std::uint8_t>(buffer));
        buffer = count = 0;
      }
    }
  };
  auto code = [&](std::uint32_t value, unsigned n) {  // Huffman codes: most significant bit first
    for (unsigned i = n; i-- > 0;) bits((value >> i) & 1u, 1);
  };
  bits(1, 1);  // final block
  bits(1, 2);  // fixed codes
  for (const std::uint8_t byte : literals) byte < 144 ? code(0x30 + byte, 8) : code(0x190 + byte - 144, 9);
  for (std::size_t i = 0; i < repeats; ++i) {
    code(0xC5, 8);      // length symbol 285: 258
    code(29, 5);        // distance code 29: 24577 + 13 extra bits
    bits(8191, 13);
  }
  code(0, 7);  // end of block
  if (count > 0) out.push_back(static_cast<std::uint8_t>(buffer));
  return out;
}

TEST(StreamedExtraction, GivesTheSameBytesInPiecesOfBoundedSize) {
  // Members of a few megabytes, with copies reaching back across the point
  // where the held bytes are handed on.
  const Bytes noise = SampleData(32768, 3);
  Bytes repeated;
  while (repeated.size() < 32768 + 8000 * 258) repeated.insert(repeated.end(), noise.begin(), noise.end());
  repeated.resize(32768 + 8000 * 258);
  const Bytes stored = SampleData(3'000'000, 11);
  const Bytes shrunk = SampleData(1'500'000, 12);
  const Bytes imploded = SampleData(1'500'000, 13);
  const std::vector<std::pair<ziptest::MemberSpec, const Bytes*>> cases{
      {Member("d.bin", 8, 0, repeated, FarMatches(noise, 8000)), &repeated},
      {Member("s.bin", 0, 0, stored, stored), &stored},
      {Member("u.bin", 1, 0, shrunk, ziptest::Shrink(shrunk, 0)), &shrunk},
      {Member("i.bin", 6, kFlagLargeWindow | kFlagLiteralTree, imploded,
              ziptest::Implode(imploded, true, true)), &imploded},
  };
  for (const auto& [member, plain] : cases) {
    SCOPED_TRACE(member.name);
    TArchiveReader reader;
    reader.SetArchiveBytes(ziptest::BuildArchive({member}).bytes);
    KeepingSink sink;
    EXPECT_EQ(reader.ExtractToSink(sink, "*"), 1u);
    EXPECT_TRUE(sink.bytes == *plain);
    EXPECT_LE(sink.largest, MemberOutput::kStreamHold);
  }
}

}  // namespace
}  // namespace archive
