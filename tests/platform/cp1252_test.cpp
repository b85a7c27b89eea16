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
  for (int byte = 0; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one)), one) << byte;
  }
}

}  // namespace
}  // namespace platform
