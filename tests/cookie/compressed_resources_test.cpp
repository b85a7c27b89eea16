/*
 * Tests loading compressed resource items by type and by number or name, using the built test
 * module, hand-built modules and the companion program's module. They check that names and types
 * match regardless of case and that a loaded stream is rewound. They also check that a failed
 * bitmap load leaves the picture unchanged, while a failed expansion keeps the bytes it had
 * already written.
 */
#include "cookie/compressed_resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "nougat_resources.h"
#include "test_resources.h"

namespace {

using namespace cookie;
using Bytes = std::vector<std::uint8_t>;

Bytes ReadData(const std::string& name) {
  std::ifstream in(std::string(QUILLON_SOURCE_DIR) + "/tests/cookie/data/" + name, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The test module is built by make-resources from tests/cookie/data:
// CMPBMP "TINY" (tiny.bmp), CMPRCD 7 (note.txt), CMPBMP "NOTBMP" (note.txt).
TEST(CompressedResourcesTest, LoadsItemsByNumberAndName) {
  MemoryStream stream;
  // Number 7 of type CMPRCD expands to note.txt, and the stream is left at position 0.
  ASSERT_TRUE(LoadCompressedResource(TestResources(), 7, "CMPRCD", stream));
  EXPECT_EQ(stream.Bytes(), ReadData("note.txt"));
  EXPECT_EQ(stream.Position(), 0);

  MemoryStream byName;
  // The lower-case name and type still find "TINY" of CMPBMP.
  EXPECT_TRUE(LoadCompressedResource(TestResources(), std::string("tiny"), "cmpbmp", byName));
  EXPECT_EQ(byName.Bytes(), ReadData("tiny.bmp"));
}

TEST(CompressedResourcesTest, MissingItemsReturnFalse) {
  MemoryStream stream;
  EXPECT_FALSE(LoadCompressedResource(TestResources(), 8, "CMPRCD", stream));
  EXPECT_FALSE(LoadCompressedResource(TestResources(), 7, "CMPBMP", stream));
  // The name "7" does not match the item numbered 7, because names and numbers are looked up
  // separately.
  EXPECT_FALSE(LoadCompressedResource(TestResources(), std::string("7"), "CMPRCD", stream));
  EXPECT_TRUE(stream.Bytes().empty());
}

TEST(CompressedResourcesTest, LoadsBitmapsAndKeepsThePictureOnFailure) {
  archive::BmpImage bitmap;
  ASSERT_TRUE(LoadCompressedBitmap(TestResources(), "TINY", bitmap));
  ASSERT_EQ(bitmap.width, 8);
  ASSERT_EQ(bitmap.height, 4);
  const std::uint32_t black = 0xFF000000;
  const std::uint32_t white = 0xFFFFFFFF;
  // Bit 1 is palette entry 1, white. Rows 11111111, 00000000, 11100111.
  EXPECT_EQ(bitmap.Pixel(0, 0), white);
  EXPECT_EQ(bitmap.Pixel(7, 0), white);
  EXPECT_EQ(bitmap.Pixel(0, 1), black);
  EXPECT_EQ(bitmap.Pixel(3, 2), black);
  EXPECT_EQ(bitmap.Pixel(2, 2), white);

  for (const char* name : {"NOTBMP", "IDB_404", ""}) {
    SCOPED_TRACE(name);
    // Each attempt starts from a copy, so one failure cannot hide another. NOTBMP exists but holds
    // text, IDB_404 is absent, and the empty name matches nothing.
    archive::BmpImage kept = bitmap;
    EXPECT_FALSE(LoadCompressedBitmap(TestResources(), name, kept));
    EXPECT_EQ(kept.pixels, bitmap.pixels);
  }
}

TEST(CompressedResourcesTest, AFailedExpansionReturnsFalseAndKeepsWhatWasWritten) {
  const Bytes text = ReadData("note.txt");
  Bytes item = MakeContainer(CompressionMethod::Lzh, text);
  // Flipping one bit mid-stream makes the expansion fail late, after as many bytes as the whole
  // text have been written.
  item[item.size() / 2] ^= 0x10;
  Bytes locked = MakeContainer(CompressionMethod::Lzh, text);
  // This copy, changed at byte 17, is refused before any output is written.
  locked[17] = 1;
  // The fields are type, name, number, data and size; these items have numbers but no names.
  const CompressedResource items[] = {
      {"CMPRCD", nullptr, 1, item.data(), item.size()},
      {"CMPRCD", nullptr, 2, locked.data(), locked.size()},
  };
  const ResourceModule module(items);
  MemoryStream corrupt;
  EXPECT_FALSE(LoadCompressedResource(module, 1, "CMPRCD", corrupt));
  EXPECT_EQ(corrupt.Bytes().size(), text.size());
  MemoryStream lockedOut;
  EXPECT_FALSE(LoadCompressedResource(module, 2, "CMPRCD", lockedOut));
  EXPECT_TRUE(lockedOut.Bytes().empty());
}

// The companion program's own items, as far as their source files exist.
TEST(NougatResourcesTest, PicturesAndTextsExpand) {
  const ResourceModule& module = NougatResources();
  int found = 0;
  // Covers numbers 1 to 64 and 99. Items whose sources are absent are skipped and counted only
  // when present.
  for (int number = 1; number <= 99; ++number) {
    if (number > 64 && number < 99) continue;
    const std::string name = "IDB_" + std::to_string(number);
    if (module.Find("CMPBMP", name) == nullptr) continue;
    SCOPED_TRACE(name);
    ++found;
    archive::BmpImage bitmap;
    ASSERT_TRUE(LoadCompressedBitmap(module, name, bitmap));
    EXPECT_EQ(bitmap.width, 48);
    // Picture 99 is square, while the hexagram pictures have 44 rows.
    EXPECT_EQ(bitmap.height, number == 99 ? 48 : 44);
    EXPECT_EQ(bitmap.bits_per_pixel, 1);
    if (number <= 2) {
      // Hexagram 1 has six solid lines, hexagram 2 six broken ones: the
      // middle column of each bar is black or white.
      int bars = 0;
      for (int y = 0; y < bitmap.height; ++y) {
        // A bar starts at each black pixel of column 0 whose row above is not black.
        if (bitmap.Pixel(0, y) == 0xFF000000 && (y == 0 || bitmap.Pixel(0, y - 1) != 0xFF000000)) ++bars;
        if (bitmap.Pixel(0, y) == 0xFF000000) {
          // Column 24 falls mid-bar: black in a solid line, white in the gap of a broken one.
          EXPECT_EQ(bitmap.Pixel(24, y) == 0xFF000000, number == 1);
        }
      }
      EXPECT_EQ(bars, 6);
    }
  }
  MemoryStream texts;
  if (module.Find("CMPRCD", 999) != nullptr) {
    ++found;
    ASSERT_TRUE(LoadCompressedResource(module, 999, "CMPRCD", texts));
    const std::string text(texts.Bytes().begin(), texts.Bytes().end());
    int lines = 0;
    // Counts CRLF pairs; 65 means 64 paragraphs plus the final empty line.
    for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    EXPECT_EQ(lines, 65);  // 64 paragraphs and an empty line
    EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
    // The first paragraph speaks of two identical trigrams, each Heaven.
    EXPECT_LT(text.find("Heaven"), text.find("\r\n"));
  }
  // The test is skipped, rather than passed, when no item was present at all.
  if (found == 0) GTEST_SKIP() << "no source files under resources/nougat yet";
}

}  // namespace
