/*
 * Tests the BMP reader on files made byte by byte by the test writer: decoded size, depth and
 * pixels for each supported depth, header kind and compression, and the exact error text for
 * broken or unsupported files. Decoded pixels are compared as opaque 0xAARRGGBB values, top row
 * first. A parameterised table covers the good files, and a second table covers the bad ones. Two
 * separate tests walk run-length streams code by code.
 */
#include "archive/bmp_reader.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "bmp_test_writer.h"

namespace {

using archive::BmpError;
using archive::BmpImage;
using archive::ReadBmp;
using bmp_test::BmpParts;
using bmp_test::BuildBmp;
using bmp_test::Bytes;
using bmp_test::PaddedRows;
using Pixels = std::vector<std::uint32_t>;

// Alpha is 0xFF in every expected pixel, so colours compare as whole 32-bit words.
constexpr std::uint32_t K = 0xFF000000u;  // black
constexpr std::uint32_t W = 0xFFFFFFFFu;  // white

constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return K | (r << 16) | (g << 8) | b;
}

// Grey ramp palettes: index i of a 4-bit table is i * 0x11, of an 8-bit one i.
std::vector<std::uint32_t> Greys(int count, std::uint32_t step) {
  std::vector<std::uint32_t> palette;
  for (int i = 0; i < count; ++i) palette.push_back(static_cast<std::uint32_t>(i) * step * 0x010101u);
  return palette;
}

// Expected pixels for palette indices, built with the same formula as Greys, so a test can list
// indices instead of colours.
Pixels GreyPixels(std::initializer_list<std::uint32_t> indices, std::uint32_t step) {
  Pixels out;
  for (auto i : indices) out.push_back(K | i * step * 0x010101u);
  return out;
}

// Returns the message of the thrown BmpError, or "no error" when ReadBmp succeeds, so a mismatch
// shows both texts in the failure output.
std::string ErrorOf(const Bytes& bytes) {
  try {
    ReadBmp(bytes);
  } catch (const BmpError& error) {
    return error.what();
  }
  return "no error";
}

TEST(BmpReader, NoBytesGiveAnEmptyPictureWithoutError) {
  const BmpImage image = ReadBmp({});
  EXPECT_TRUE(image.Empty());
  EXPECT_EQ(image.width, 0);
  EXPECT_EQ(image.height, 0);
}

// A zero side is not an error; the picture is simply empty.
TEST(BmpReader, ZeroWidthOrHeightGivesAnEmptyPicture) {
  BmpParts parts;
  parts.width = 0;
  parts.height = 5;
  EXPECT_TRUE(ReadBmp(BuildBmp(parts)).Empty());
}

struct DecodeCase {
  const char* name;
  BmpParts parts;
  Pixels expected;  // top row first
};

class BmpDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(BmpDecode, GivesThePixelsOfTheFile) {
  const auto& c = GetParam();
  const BmpImage image = ReadBmp(BuildBmp(c.parts));
  // Height is compared with its absolute value, because a negative height only marks top-down
  // rows.
  EXPECT_EQ(image.width, c.parts.width);
  EXPECT_EQ(image.height, std::abs(c.parts.height));
  EXPECT_EQ(image.bits_per_pixel, c.parts.bits);
  EXPECT_EQ(image.pixels, c.expected);
}

BmpParts Parts(std::int32_t width, std::int32_t height, std::uint16_t bits, Bytes pixels) {
  BmpParts p;
  p.width = width;
  p.height = height;
  p.bits = bits;
  p.pixels = std::move(pixels);
  return p;
}

// The first stored row is the bottom one. 0xB0 0x40 gives the bits 1011000001, which is W K W W K
// K K K K W. The top row, 0xFF 0xC0, gives ten ones, all white.
DecodeCase Mono() {
  // Rows are stored bottom first; 10 pixels span two bytes and need row padding.
  auto p = Parts(10, 2, 1, PaddedRows({{0xB0, 0x40}, {0xFF, 0xC0}}));
  p.palette = {0x000000, 0xFFFFFF};
  return {"mono", p, {W, W, W, W, W, W, W, W, W, W, W, K, W, W, K, K, K, K, K, W}};
}

DecodeCase FourBitCoreHeader() {
  // Nibbles are high first. The bottom row 0x12 0x30 reads 1 2 3, and the top row 0xF0 0xA0 reads
  // 15 0 10, which makes the expected list 15 0 10 1 2 3.
  auto p = Parts(3, 2, 4, PaddedRows({{0x12, 0x30}, {0xF0, 0xA0}}));
  p.core_header = true;
  p.palette = Greys(16, 0x11);
  return {"four_bit_core_header", p, GreyPixels({15, 0, 10, 1, 2, 3}, 0x11)};
}

DecodeCase EightBitTopDownShortTable() {
  // Index 7 lies beyond the three-colour table and reads as black.
  auto p = Parts(3, -2, 8, PaddedRows({{0, 1, 2}, {2, 1, 7}}));
  p.palette = {0x102030, 0x405060, 0x708090};
  p.colours_used = 3;
  const auto c0 = Rgb(0x10, 0x20, 0x30), c1 = Rgb(0x40, 0x50, 0x60), c2 = Rgb(0x70, 0x80, 0x90);
  return {"eight_bit_top_down", p, {c0, c1, c2, c2, c1, K}};
}

DecodeCase Rgb555() {
  // The top bit is unused; 5-bit channels scale so that 31 gives 255.
  auto p = Parts(2, 2, 16, PaddedRows({{0xFF, 0xFF, 0x00, 0x7C}, {0x21, 0x04, 0x1F, 0x00}}));
  return {"rgb555", p, {Rgb(8, 8, 8), Rgb(0, 0, 255), W, Rgb(255, 0, 0)}};
}

DecodeCase Rgb565BitFields() {
  // 0xF800 is full red. 0x07E0 is the six-bit green at 63, which gives 255. 0x0841 is red 1, green
  // 2 and blue 1, which all give 8.
  auto p = Parts(3, 1, 16, PaddedRows({{0x00, 0xF8, 0xE0, 0x07, 0x41, 0x08}}));
  p.compression = 3;
  p.masks = {0xF800, 0x07E0, 0x001F};
  return {"rgb565_bit_fields", p, {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(8, 8, 8)}};
}

DecodeCase Rgb24() {
  // Bytes are stored blue, green, red. So {1,2,3} is Rgb(3,2,1) in the bottom row, and {10,20,30}
  // is Rgb(30,20,10) in the top row.
  auto p = Parts(2, 2, 24, PaddedRows({{1, 2, 3, 0, 0, 128}, {255, 255, 255, 10, 20, 30}}));
  return {"rgb24", p, {W, Rgb(30, 20, 10), Rgb(3, 2, 1), Rgb(128, 0, 0)}};
}

DecodeCase Rgb32IgnoresTopByte() {
  // One 4-byte pixel per row needs no padding. The 0x77 in the fourth byte of the bottom pixel has
  // no effect on its colour.
  auto p = Parts(1, 2, 32, {1, 2, 3, 0x77, 0, 0, 128, 0});
  return {"rgb32", p, {Rgb(128, 0, 0), Rgb(3, 2, 1)}};
}

DecodeCase TenBitFields() {
  // Red 1023, green 0, blue 512 in a 2-10-10-10 layout.
  auto p = Parts(1, 1, 32, {0x00, 0x02, 0xF0, 0x3F});
  p.compression = 3;
  p.masks = {0x3FF00000, 0x000FFC00, 0x000003FF};
  return {"ten_bit_fields", p, {Rgb(255, 0, 0x80)}};
}

DecodeCase PixelOffsetLeavesAGap() {
  auto p = Parts(1, 1, 24, {9, 8, 7, 0});
  // 14 file-header bytes plus 40 info-header bytes plus 10 filler bytes. The writer pads the gap
  // with 0xEE, and the reader must skip that filler.
  p.pixel_offset = 14 + 40 + 10;
  return {"pixel_offset_gap", p, {Rgb(7, 8, 9)}};
}

DecodeCase DirectColourIgnoresTableCount() {
  // A direct-colour file may announce a table it does not need; the pixel offset wins.
  auto p = Parts(1, 1, 24, {9, 8, 7, 0});
  p.colours_used = 0xFFFFFFFF;
  return {"direct_colour_table_count", p, {Rgb(7, 8, 9)}};
}

INSTANTIATE_TEST_SUITE_P(Depths, BmpDecode,
                         testing::Values(Mono(), FourBitCoreHeader(), EightBitTopDownShortTable(),
                                         Rgb555(), Rgb565BitFields(), Rgb24(),
                                         Rgb32IgnoresTopByte(), TenBitFields(),
                                         PixelOffsetLeavesAGap(), DirectColourIgnoresTableCount()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BmpReader, RunLength8HandlesRunsLiteralsJumpsAndEnds) {
  // Height 4, bottom row first. Row 0 becomes 5 5 5 7 8 9. The jump moves to row 2, x 2, for 4 4.
  // Row 1 stays zero. Row 3 takes six of the eight 6s before the end code.
  auto p = Parts(6, 4, 8,
                 {3, 5,                 // three of index 5
                  0, 3, 7, 8, 9, 0,     // literal 7 8 9, padded to a word
                  0, 0,                 // end of line
                  0, 2, 2, 1,           // jump two right, one up
                  2, 4,                 // two of index 4
                  0, 0,                 // end of line
                  8, 6,                 // eight of index 6, clipped at the right edge
                  0, 1,                 // end of picture
                  5, 9});               // ignored
  p.compression = 1;
  p.palette = Greys(256, 1);
  const BmpImage image = ReadBmp(BuildBmp(p));
  // Pixels no code reaches keep index 0.
  EXPECT_EQ(image.pixels, GreyPixels({6, 6, 6, 6, 6, 6,
                                      0, 0, 4, 4, 0, 0,
                                      0, 0, 0, 0, 0, 0,
                                      5, 5, 5, 7, 8, 9}, 1));
}

TEST(BmpReader, RunLength4AlternatesNibblesAndMayEndWithoutEndCode) {
  // Row 0 alternates the two nibbles of 0x12. Row 1 is a literal of five nibbles in three bytes
  // plus one pad byte. The jump sets x to 1 on row 2, so 15 1 15 fills x 1 to 3, and the stream
  // ends with no end code.
  auto p = Parts(5, 3, 4,
                 {5, 0x12,                           // 1 2 1 2 1
                  0, 0,                              // end of line
                  0, 5, 0x34, 0x56, 0x70, 0,         // literal 3 4 5 6 7, padded
                  0, 0,                              // end of line
                  0, 2, 1, 0,                        // jump one right
                  3, 0xF1});                         // 15 1 15, then the data stops
  p.compression = 2;
  p.palette = Greys(16, 0x11);
  EXPECT_EQ(ReadBmp(BuildBmp(p)).pixels, GreyPixels({0, 15, 1, 15, 0,
                                                     3, 4, 5, 6, 7,
                                                     1, 2, 1, 2, 1}, 0x11));
}

struct ErrorCase {
  const char* name;
  Bytes bytes;
  const char* message;
};

class BmpErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(BmpErrors, FailWithTheExactText) {
  EXPECT_EQ(ErrorOf(GetParam().bytes), GetParam().message);
}

// Two 24-bit rows of 6 bytes, each padded to 8, so the pixel data is 16 bytes.
BmpParts Small24() { return Parts(2, 2, 24, PaddedRows({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 1, 2, 3}})); }

// Applies one change to the valid 24-bit file so that each error case differs from it in a single
// field.
Bytes With(void (*change)(BmpParts&)) {
  auto p = Small24();
  change(p);
  return BuildBmp(p);
}

// Drops the last drop bytes; drop must not exceed the size.
Bytes Truncated(Bytes bytes, std::size_t drop) {
  bytes.resize(bytes.size() - drop);
  return bytes;
}

// The image_size field is written as given, so a size larger than the codes can be tested.
Bytes RunLength8(Bytes codes, std::uint32_t image_size = 0) {
  auto p = Parts(4, 2, 8, std::move(codes));
  p.compression = 1;
  p.palette = Greys(4, 1);
  p.colours_used = 4;
  p.image_size = image_size;
  return BuildBmp(p);
}

// Overwrites bytes 10 to 13, the little-endian pixel-offset field that BuildBmp writes after the
// signature, size and reserved words.
Bytes WithPixelOffset(Bytes bytes, std::uint32_t offset) {
  for (int i = 0; i < 4; ++i) bytes[10 + i] = static_cast<std::uint8_t>(offset >> (8 * i));
  return bytes;
}

std::vector<ErrorCase> ErrorCases() {
  using archive::kBitmapNotValid;
  using archive::kStreamReadError;
  // Each case below expects a read error when bytes run out, and a not-valid error when a field is
  // out of range or unsupported.
  const Bytes valid = BuildBmp(Small24());
  Bytes not_bm = valid;
  not_bm[1] = 'A';
  // Thirteen bytes do not fill the 14-byte file header. A valid file header with no info header is
  // a read error. Yet 14 zero bytes are rejected as not valid, so the signature is judged before
  // the info header is read. Thirty bytes cut the 40-byte info header after 16 bytes. INT_MIN
  // cannot be negated as a 32-bit height. Dropping 16 bytes removes all the pixels, and an offset
  // of 20 lies inside the 54 header bytes.
  return {
      {"one_byte", {'B'}, kStreamReadError},
      {"thirteen_bytes", Bytes(valid.begin(), valid.begin() + 13), kStreamReadError},
      {"file_header_only", Bytes(valid.begin(), valid.begin() + 14), kStreamReadError},
      {"not_bm", not_bm, kBitmapNotValid},
      {"not_bm_fourteen_bytes", Bytes(14, 0), kBitmapNotValid},
      {"header_64", With([](BmpParts& p) { p.header_size = 64; }), kBitmapNotValid},
      {"header_108", With([](BmpParts& p) { p.header_size = 108; }), kBitmapNotValid},
      {"header_124", With([](BmpParts& p) { p.header_size = 124; }), kBitmapNotValid},
      {"info_header_cut", Truncated(valid, valid.size() - 30), kStreamReadError},
      {"two_bits", With([](BmpParts& p) { p.bits = 2; }), kBitmapNotValid},
      {"core_sixteen_bits", With([](BmpParts& p) { p.core_header = true; p.bits = 16; }), kBitmapNotValid},
      {"embedded_jpeg", With([](BmpParts& p) { p.compression = 4; }), kBitmapNotValid},
      {"rle8_at_24_bits", With([](BmpParts& p) { p.compression = 1; }), kBitmapNotValid},
      {"bit_fields_at_24_bits", With([](BmpParts& p) { p.compression = 3; p.masks = {1, 2, 4}; }), kBitmapNotValid},
      {"rle_top_down", With([](BmpParts& p) { p.bits = 8; p.compression = 1; p.height = -2; }), kBitmapNotValid},
      {"mask_with_gap", With([](BmpParts& p) { p.bits = 32; p.compression = 3; p.masks = {0xF0F, 0xF0, 0}; }), kBitmapNotValid},
      {"negative_width", With([](BmpParts& p) { p.width = -2; }), kBitmapNotValid},
      {"most_negative_height", With([](BmpParts& p) { p.height = INT_MIN; }), kBitmapNotValid},
      {"too_wide", With([](BmpParts& p) { p.width = archive::kMaxBmpSide + 1; }), kBitmapNotValid},
      {"too_many_pixels", With([](BmpParts& p) { p.width = 5000; p.height = 5000; }), kBitmapNotValid},
      {"table_too_long", With([](BmpParts& p) { p.bits = 8; p.colours_used = 257; }), kBitmapNotValid},
      {"table_cut", With([](BmpParts& p) { p.bits = 8; p.colours_used = 200; p.pixels.clear(); }), kStreamReadError},
      {"pixels_cut", Truncated(valid, 1), kStreamReadError},
      {"pixels_missing", Truncated(valid, 16), kStreamReadError},
      {"pixel_offset_past_end", WithPixelOffset(valid, 1000), kStreamReadError},
      {"pixel_offset_inside_header", WithPixelOffset(valid, 20), kBitmapNotValid},
      {"rle_literal_cut", RunLength8({0, 4, 1, 2}), kStreamReadError},
      {"rle_jump_cut", RunLength8({0, 2, 1}), kStreamReadError},
      {"rle_size_past_end", RunLength8({2, 1, 0, 1}, 100), kStreamReadError},
  };
}

INSTANTIATE_TEST_SUITE_P(Cases, BmpErrors, testing::ValuesIn(ErrorCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
