/*
 * Checks how TResCompress expands items built either by hand or by MakeContainer: recognising the
 * 21-byte header, header errors, RLE byte vectors, round trips through all three methods, checksum
 * and lock handling, output size limits, and stream behaviour. MakeItem writes the header fields
 * in their on-disk order, and Expanded runs one expansion from a SpanSource into a MemoryStream.
 * Expanded reports any ResCompressError together with whatever output was written before it was
 * raised, so the tests can check both the error and the partial output.
 */
#include "cookie/res_compress.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <typeinfo>

#include "cookie/lzh.h"
#include "cookie/rle.h"
#include "sample_data.h"

namespace {

using namespace cookie;
using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Writes the low 32 bits of value least significant byte first, so a negative value such as -1 is
// stored as FF FF FF FF.
void AppendInt32(Bytes& out, std::int64_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Defaults describe an unlocked single archive (type 0) with method LZH; the method must be
// exactly three characters, or every later field would shift.
struct HeaderFields {
  std::string method = "LZH";
  std::int64_t expandedSize = 0;
  std::uint8_t archiveType = 0;
  std::int64_t checksum = 0;
  std::int64_t lock = 0;
};

// Layout: bytes 0-4 are the signature, 5-7 the method, 8-11 the expanded size, 12 the archive
// type, 13-16 the checksum and 17-20 the lock, so an empty payload gives exactly 21 bytes.
Bytes MakeItem(const HeaderFields& fields, const Bytes& payload) {
  Bytes item;
  item.reserve(kContainerHeaderSize + payload.size());
  for (const char c : "SPIS\x1A" + fields.method) item.push_back(static_cast<std::uint8_t>(c));
  AppendInt32(item, fields.expandedSize);
  item.push_back(fields.archiveType);
  AppendInt32(item, fields.checksum);
  AppendInt32(item, fields.lock);
  item.insert(item.end(), payload.begin(), payload.end());
  return item;
}

// A valid item for `expected` whose payload is given by hand.
Bytes ItemFor(const std::string& method, const Bytes& payload, const Bytes& expected) {
  // The expanded size is taken from expected and the checksum is ByteSum of expected, so the item
  // passes every header check and only the payload decides the output.
  return MakeItem({method, static_cast<std::int64_t>(expected.size()), 0, ByteSum(expected), 0}, payload);
}

struct Outcome {
  Bytes output;
  std::string error;      // what() of the error raised, empty when none
  std::string errorType;  // its type's name
};

// Only ResCompressError is caught; any other exception propagates to the test.
Outcome Expanded(const Bytes& item, std::int32_t key = 0) {
  SpanSource source(item);
  MemoryStream destination;
  Outcome outcome;
  TResCompress expander;
  expander.Key = key;
  try {
    expander.Expand(destination, source);
  } catch (const ResCompressError& error) {
    outcome.error = error.what();
    // The name of the dynamic type, so tests can tell the error subclasses apart.
    outcome.errorType = typeid(error).name();
  }
  // Taken even after an error, so bytes written before the failure remain visible.
  outcome.output = destination.Bytes();
  return outcome;
}

// Each of these sources must reach the destination byte for byte with no error raised.
TEST(ContainerTest, SourcesWithoutAHeaderAreCopiedUnchanged) {
  Bytes signatureOnly = MakeItem({"LZH", 5, 0, 0, 0}, {});
  ASSERT_EQ(signatureOnly.size(), 21U);
  const Bytes cases[] = {
      {},
      ToBytes("abc"),
      signatureOnly,                                            // 21 bytes: never read as a header
      ToBytes("SPIS\x1b" "LZH and then some more text after it"),  // wrong signature
      ToBytes("plain text that is longer than any container header"),
  };
  for (const Bytes& source : cases) {
    const Outcome outcome = Expanded(source);
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.output, source);
  }
}

// The item starts after 21 bytes of junk, so a header is recognised only at the source's current
// position, not at offset 0.
TEST(ContainerTest, ReadsFromTheCurrentPositionOfTheSource) {
  const Bytes data = ToBytes(cookie_test::kShortText);
  for (const CompressionMethod method : {CompressionMethod::Lzh, CompressionMethod::Non}) {
    Bytes stream = ToBytes("junk before the item");
    const std::int64_t start = static_cast<std::int64_t>(stream.size());
    const Bytes item = MakeContainer(method, data);
    stream.insert(stream.end(), item.begin(), item.end());
    MemoryStream source(stream);
    source.Seek(start);
    MemoryStream destination;
    TResCompress().Expand(destination, source);
    EXPECT_EQ(destination.Bytes(), data);
  }
  // Without the signature the bytes from the current position on are stored.
  MemoryStream source(ToBytes("0123456789 and no header in the rest of it"));
  source.Seek(10);
  MemoryStream destination;
  TResCompress().Expand(destination, source);
  // The first 10 bytes, which come before the seek position, are not copied.
  EXPECT_EQ(destination.Bytes(), ToBytes(" and no header in the rest of it"));
}

TEST(ContainerTest, HeaderErrors) {
  const Bytes payload = ToBytes("payload bytes");
  struct Case {
    HeaderFields fields;
    std::string message;
    const std::type_info& type;
  };
  // Method names are compared case-sensitively, and any nonzero lock with key 0 raises EInvalidKey
  // whatever the method.
  const Case cases[] = {
      {{"LZH", 13, 1, 0, 0}, "Expand can't handle caMulti archive type in compressed header",
       typeid(EInvalidHeaderArchiveType)},
      // The archive type is checked before the method.
      {{"ZIP", 13, 7, 0, 0}, "Expand can't handle caMulti archive type in compressed header",
       typeid(EInvalidHeaderArchiveType)},
      {{"ZIP", 13, 0, 0, 0}, "Unrecognized compression method in header", typeid(EUnrecognizedCompressionMethod)},
      {{"lzh", 13, 0, 0, 0}, "Unrecognized compression method in header", typeid(EUnrecognizedCompressionMethod)},
      {{"Rle", 13, 0, 0, 0}, "Unrecognized compression method in header", typeid(EUnrecognizedCompressionMethod)},
      {{"non", 13, 0, 0, 0}, "Unrecognized compression method in header", typeid(EUnrecognizedCompressionMethod)},
      {{"NON", 13, 0, 0, 1}, "File locked -- valid key required", typeid(EInvalidKey)},
      {{"LZH", 13, 0, 0, 0x7FFFFFFF}, "File locked -- valid key required", typeid(EInvalidKey)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields.method);
    const Outcome outcome = Expanded(MakeItem(c.fields, payload));
    EXPECT_EQ(outcome.error, c.message);
    EXPECT_EQ(outcome.errorType, c.type.name());
    EXPECT_TRUE(outcome.output.empty());  // nothing is expanded before these checks
  }
}

TEST(ContainerTest, NegativeLockIsNotLockedAndStoredItemsIgnoreTheChecksum) {
  const Bytes payload = ToBytes("stored as it is");
  // The lock of -1 is not treated as locked, and the bogus checksum of 12345 goes unchecked. The
  // expanded size of 999 exceeds the 15 payload bytes, yet only the payload comes out.
  const Outcome outcome = Expanded(MakeItem({"NON", 999, 0, 12345, -1}, payload));
  EXPECT_EQ(outcome.error, "");
  EXPECT_EQ(outcome.output, payload);
}

TEST(RleTest, ExpansionVectors) {
  struct Case {
    Bytes payload;
    Bytes expected;
  };
  // 0x94 followed by a count n repeats the previous byte n-1 more times (0x41 0x94 0x05 gives one
  // A plus four), while a count of 0 emits a literal 0x94.
  const Case cases[] = {
      {{0x41, 0x94, 0x05}, Bytes(5, 0x41)},
      {{0x94, 0x00}, {0x94}},
      {{0x41, 0x94, 0x01}, {0x41}},                             // a run of one adds nothing
      {{0x94, 0x03}, {0x00, 0x00}},                             // nothing read yet: repeats 0
      {{0x41, 0x94}, {0x41, 0x94}},                             // a final marker without a count
      {{0x41, 0x94, 0x03, 0x94, 0x03}, {0x41, 0x41, 0x41, 0x94, 0x94}},  // after a run, the marker repeats
      {{0x94, 0x00, 0x94, 0x02}, {0x94, 0x94}},
      {{0x41, 0x94, 0xFF}, Bytes(255, 0x41)},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Expanded(ItemFor("RLE", c.payload, c.expected));
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.output, c.expected);
  }
}

TEST(RleTest, CompressionVectors) {
  const auto run = [](std::size_t n, std::uint8_t byte) { return Bytes(n, byte); };
  const auto concat = [](std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
  };
  struct Case {
    Bytes input;
    Bytes expected;
  };
  // Only the first byte of the input is emitted on its own; a run is coded in chunks of at most
  // 255. For 600 B after 'x' this gives 255 + 255 + 90, and leftovers of one or two bytes (256
  // gives 255 + 1, 257 gives 255 + 2) are written as literals.
  const Case cases[] = {
      {{}, {}},
      {run(3, 'A'), run(3, 'A')},                            // first byte alone, then a pair
      {run(5, 'A'), {'A', 'A', 0x94, 4}},                    // first byte alone, then a run of 4
      {concat({{'x'}, run(600, 'B')}), {'x', 'B', 0x94, 255, 'B', 0x94, 255, 'B', 0x94, 90}},
      {concat({{'x'}, run(256, 'B')}), {'x', 'B', 0x94, 255, 'B'}},
      {concat({{'x'}, run(257, 'B')}), {'x', 'B', 0x94, 255, 'B', 'B'}},
      {run(3, 0x94), {0x94, 0, 0x94, 0, 0x94, 0}},           // the marker never starts a run
      {{'a', 0x94, 'b', 'b', 'b', 'b'}, {'a', 0x94, 0, 'b', 0x94, 4}},
  };
  for (const Case& c : cases) EXPECT_EQ(RleCompress(c.input), c.expected);
}

TEST(RoundTripTest, EveryMethodRestoresItsInput) {
  Bytes everyByte;
  for (int value = 0; value < 256; ++value) everyByte.push_back(static_cast<std::uint8_t>(value));
  const Bytes inputs[] = {
      {},
      {0x94},
      {'A'},
      ToBytes(cookie_test::kShortText),
      everyByte,
      Bytes(1000, 0x94),
      Bytes(70000, 0x20),  // spaces match the initial ring contents
      cookie_test::MixedSample(5000, 1),
      cookie_test::MixedSample(300000, 2),  // rebuilds the Huffman tree many times
  };
  // Each input is wrapped by MakeContainer and expanded again, so any mismatch between a
  // compressor and its expander shows up here.
  for (const CompressionMethod method : {CompressionMethod::Non, CompressionMethod::Rle, CompressionMethod::Lzh}) {
    for (const Bytes& input : inputs) {
      SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(method) << ", " << input.size() << " bytes");
      const Outcome outcome = Expanded(MakeContainer(method, input));
      EXPECT_EQ(outcome.error, "");
      EXPECT_TRUE(outcome.output == input);
    }
  }
}

TEST(RoundTripTest, LzhFindsLongMatches) {
  // 1000 copies of a 40-byte phrase: mostly 60-byte matches.
  std::string text;
  for (int k = 0; k < 1000; ++k) text += "the friend returns at dawn over the lake";
  const Bytes item = MakeContainer(CompressionMethod::Lzh, ToBytes(text));
  // 40,000 input bytes must compress into an item under 2,000 bytes, header included.
  EXPECT_LT(item.size(), text.size() / 20);
}

TEST(ChecksumTest, FlippedBitsInAnLzhPayloadAreDetected) {
  const Bytes data = cookie_test::MixedSample(20000, 3);
  const Bytes item = MakeContainer(CompressionMethod::Lzh, data);
  Bytes locked = item;
  // Sets the lowest byte of the lock field (bytes 17-20), giving a lock of 1.
  locked[17] = 1;  // lock field
  int detected = 0;
  // 24 single-bit flips in all: 8 bits each at the first two payload bytes and at one byte in the
  // middle of the item.
  for (const std::size_t offset : {kContainerHeaderSize, kContainerHeaderSize + 1, item.size() / 2}) {
    for (int bit = 0; bit < 8; ++bit) {
      SCOPED_TRACE(testing::Message() << "offset " << offset << " bit " << bit);
      Bytes corrupt = item;
      corrupt[offset] ^= static_cast<std::uint8_t>(1 << bit);
      const Outcome outcome = Expanded(corrupt);
      // LZH always fills the destination, with the wrong bytes kept there.
      EXPECT_EQ(outcome.output.size(), data.size());
      if (outcome.error.empty()) {
        // A flip can be harmless: a distance one off inside a run copies the same bytes.
        EXPECT_TRUE(outcome.output == data);
        continue;
      }
      ++detected;
      EXPECT_EQ(outcome.error, "Bad checksum during expansion -- data may be invalid");
      EXPECT_EQ(outcome.errorType, typeid(EBadChecksum).name());

      Bytes corruptLocked = locked;
      corruptLocked[offset] ^= static_cast<std::uint8_t>(1 << bit);
      // With a lock set, a corrupt payload is reported as the lock error, not as a bad checksum,
      // even though the key is supplied.
      EXPECT_EQ(Expanded(corruptLocked, /*key=*/1).error, "File locked -- valid key required");
    }
  }
  // At least 20 of the 24 flips must be caught, which still leaves room for the harmless flips
  // noted above.
  EXPECT_GE(detected, 20);
  // A locked item with a key and an intact payload expands.
  EXPECT_EQ(Expanded(locked, /*key=*/1).output, data);
}

TEST(BoundsTest, OutputNeverPassesTheExpandedSize) {
  struct Case {
    HeaderFields fields;
    Bytes payload;
    std::size_t expectedSize;
  };
  // A negative expanded size yields no output at all, and a run longer than the expanded size is
  // cut, so 255 A's become 10.
  const Case cases[] = {
      {{"RLE", 10, 0, 0, 0}, {0x41, 0x94, 0xFF}, 10},
      {{"RLE", -5, 0, 0, 0}, {0x41, 0x42}, 0},
      {{"LZH", -1, 0, 0, 0}, {0xFF, 0xFF}, 0},
      {{"LZH", 0, 0, 0, 0}, {0x12}, 0},
      // Past the payload zero bits are read: the output still ends at the size.
      {{"LZH", 200000, 0, 0, 0}, {0x00}, 200000},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Expanded(MakeItem(c.fields, c.payload));
    EXPECT_EQ(outcome.output.size(), c.expectedSize);
  }
  // A header that claims less than the payload holds cuts the last match.
  Bytes shortened = MakeContainer(CompressionMethod::Lzh, Bytes(200, 'a'));
  // Bytes 8-9 are the low half of the expanded size, and the high half is already zero because 200
  // fits in one byte, so the size becomes 30.
  shortened[8] = 30;
  shortened[9] = 0;
  EXPECT_EQ(Expanded(shortened).output, Bytes(30, 'a'));
}

// Not a ResCompressError, so Expanded would not catch it; the test calls Expand directly.
struct ReadFailure {};

// Serves its bytes, then fails once `failAt` bytes have been read.
class FailingSource final : public ByteSource {
 public:
  FailingSource(Bytes bytes, std::size_t failAt) : bytes_(std::move(bytes)), failAt_(failAt) {}
  std::int64_t Position() const override { return static_cast<std::int64_t>(position_); }
  std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }
  void Seek(std::int64_t position) override { position_ = static_cast<std::size_t>(position); }
  std::size_t Read(std::uint8_t* buffer, std::size_t count) override {
    // The read that would reach past failAt_ fails as a whole: nothing is copied and the position
    // stays where it was.
    if (position_ + count > failAt_) throw ReadFailure{};
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position_), count, buffer);
    position_ += count;
    return count;
  }

 private:
  Bytes bytes_;
  std::size_t position_ = 0;
  std::size_t failAt_;
};

// Counts how often the expander yields through GiveUp.
class CountingTimeSlice final : public TimeSlice {
 public:
  void GiveUp() override { ++calls; }
  int calls = 0;
};

TEST(StreamTest, ReadErrorsPassThroughAndLongExpansionsYield) {
  const Bytes data = cookie_test::MixedSample(100000, 4);
  const Bytes item = MakeContainer(CompressionMethod::Lzh, data);

  // The header and one full 8 KB payload read fit under the limit, but the next 8 KB read would
  // pass it by 8,092 bytes and so throws.
  FailingSource failing(item, kContainerHeaderSize + 8192 + 100);
  MemoryStream partial;
  EXPECT_THROW(TResCompress().Expand(partial, failing), ReadFailure);
  // What was expanded from the first 8 KB of payload stays in the destination.
  ASSERT_GT(partial.Bytes().size(), 8192U);
  EXPECT_TRUE(std::equal(partial.Bytes().begin(), partial.Bytes().end(), data.begin()));

  CountingTimeSlice timeSlice;
  SpanSource source(item);
  MemoryStream destination;
  TResCompress(timeSlice).Expand(destination, source);
  EXPECT_EQ(destination.Bytes(), data);
  // One call per 8 KB read and per 8 KB written.
  const auto buffers = [](std::size_t n) { return static_cast<int>((n + 8191) / 8192); };
  // For 100,000 output bytes this expects 13 write calls (100,000 / 8,192 rounded up), plus one
  // read call per started 8 KB of payload.
  EXPECT_EQ(timeSlice.calls, buffers(item.size() - kContainerHeaderSize) + buffers(data.size()));
}

}  // namespace
