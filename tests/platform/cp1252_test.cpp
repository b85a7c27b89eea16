/*
 * Checks the conversions between the single-byte legacy code page and UTF-8, and the UTF-8 decoder
 * beneath them. The refusal test feeds UTF-8 that the code page cannot hold, or that is malformed,
 * and expects std::nullopt. It then round-trips every byte value. The decoder test walks single
 * sequences at the edges of each length band. For each one it checks NextUtf8CodePoint's result
 * and position, IsValidUtf8 on the sequence set inside other text, and that AppendUtf8 gives back
 * the same bytes.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Cp1252, ConvertsBothWays) {
  struct Case {
    std::string legacy;
    std::string utf8;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"\x80", "\xE2\x82\xAC"},      // euro sign
      {"\x93x\x94", "\xE2\x80\x9Cx\xE2\x80\x9D"},  // curly quotes
      {"\xE9", "\xC3\xA9"},
      {"\xFF", "\xC3\xBF"},
      {"\x81", "\xC2\x81"},  // undefined byte keeps its value
  };
  // Each pair must convert in both directions, so the mapping is one-to-one on these bytes.
  for (const Case& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.legacy), c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.legacy);
  }
}

TEST(Cp1252, RefusesWhatItCannotHold) {
  EXPECT_EQ(Utf8ToCp1252("\xCE\xB1"), std::nullopt);          // Greek alpha
  EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80"), std::nullopt);  // emoji
  EXPECT_EQ(Utf8ToCp1252("\xC3"), std::nullopt);              // cut short
  EXPECT_EQ(Utf8ToCp1252("\xFFx"), std::nullopt);             // not UTF-8
  // All 256 byte values must survive the round trip, undefined ones included, as the 0x81 case
  // shows.
  for (int byte = 0; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one)), one) << byte;
  }
}

TEST(Utf8, OnlyShortestFormsOfRealCodePointsAreAccepted) {
  struct Case {
    std::string bytes;
    std::optional<char32_t> codePoint;
  };
  const Case cases[] = {
      {"\x7F", 0x7F},
      {"\xC2\x80", 0x80},
      {"\xDF\xBF", 0x7FF},
      {"\xE0\xA0\x80", 0x800},
      {"\xED\x9F\xBF", 0xD7FF},
      {"\xEE\x80\x80", 0xE000},
      {"\xEF\xBF\xBF", 0xFFFF},
      {"\xF0\x90\x80\x80", 0x10000},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF},
      {std::string("\xC0\x80", 2), std::nullopt},  // overlong NUL
      {"\xC0\x8A", std::nullopt},                  // overlong line break
      {"\xC1\xBF", std::nullopt},                  // overlong DEL
      {"\xE0\x80\x8A", std::nullopt},              // overlong in three bytes
      {"\xE0\x9F\xBF", std::nullopt},              // overlong U+07FF
      {"\xF0\x80\x80\x8A", std::nullopt},          // overlong in four bytes
      {"\xF0\x8F\xBF\xBF", std::nullopt},          // overlong U+FFFF
      {"\xED\xA0\x80", std::nullopt},              // surrogate U+D800
      {"\xED\xBF\xBF", std::nullopt},              // surrogate U+DFFF
      {"\xF4\x90\x80\x80", std::nullopt},          // U+110000
      {"\xF7\xBF\xBF\xBF", std::nullopt},          // past U+10FFFF
      {"\x80", std::nullopt},                      // a continuation byte first
      {"\xE2\x82", std::nullopt},                  // cut short
  };
  for (const Case& c : cases) {
    std::size_t pos = 0;
    EXPECT_EQ(NextUtf8CodePoint(c.bytes, pos), c.codePoint) << testing::PrintToString(c.bytes);
    // A refused sequence leaves the position at 0, so a caller can tell that nothing was consumed.
    // An accepted one moves it past the whole sequence.
    EXPECT_EQ(pos, c.codePoint ? c.bytes.size() : 0u);
    // Wrapping the bytes in "a" and "b" checks the sequence in the middle of a string, not only as
    // the whole of it.
    EXPECT_EQ(IsValidUtf8("a" + c.bytes + "b"), c.codePoint.has_value());
    // Bytes that are not valid UTF-8 must also be refused by the code page conversion.
    if (!c.codePoint) EXPECT_EQ(Utf8ToCp1252(c.bytes), std::nullopt);
    if (c.codePoint) {
      std::string encoded;
      AppendUtf8(encoded, *c.codePoint);
      EXPECT_EQ(encoded, c.bytes);
    }
  }
}

}  // namespace
}  // namespace platform
