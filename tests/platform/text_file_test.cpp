/*
 * Checks text file decoding, which tells the encoding from a leading byte order mark, falls back
 * to the code page without one, and yields UTF-8 text. It also checks encoding back to the same
 * bytes. The replacement file tests check that the old file stays, with nothing else left in the
 * folder, unless Commit is called.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace platform {
namespace {

using testing_support::ReadAll;
using testing_support::TempDir;
using testing_support::WriteAll;

TEST(TextFile, EncodingsAreToldByTheirMarkAndKept) {
  struct Case {
    std::string bytes;
    std::string text;
    TextEncoding encoding;
  };
  // Malformed input decodes with replacement characters and reports Unknown instead of the
  // encoding its mark names.
  const Case cases[] = {
      {"caf\xE9", "caf\xC3\xA9", TextEncoding::Cp1252},
      {"\xEF\xBB\xBF\xCE\xB1", "\xCE\xB1", TextEncoding::Utf8},
      {std::string("\xFF\xFE\xB1\x03\x34\xD8\x1E\xDD", 8), "\xCE\xB1\xF0\x9D\x84\x9E", TextEncoding::Utf16Le},
      {std::string("\xFE\xFF\x03\xB1\xD8\x34\xDD\x1E", 8), "\xCE\xB1\xF0\x9D\x84\x9E", TextEncoding::Utf16Be},
      {"\xEF\xBB\xBF" "a\xC0\x8A", "a\xEF\xBF\xBD\xEF\xBF\xBD", TextEncoding::Unknown},  // overlong
      {std::string("\xFF\xFE" "a\0b", 5), "a\xEF\xBF\xBD", TextEncoding::Unknown},          // odd byte
      {std::string("\xFE\xFF\xDC\x00\0a", 6), "\xEF\xBF\xBD" "a", TextEncoding::Unknown},  // lone low surrogate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    const DecodedText decoded = DecodeTextFileAs(c.bytes);
    EXPECT_EQ(decoded.text, c.text);
    EXPECT_EQ(decoded.encoding, c.encoding);
    // Only the UTF-16 cases are re-encoded, checking that the byte order mark and the surrogate
    // pair come back byte for byte.
    if (c.encoding == TextEncoding::Utf16Le || c.encoding == TextEncoding::Utf16Be) {
      EXPECT_EQ(EncodeTextFileAs(decoded.text, decoded.encoding), c.bytes);
    }
  }
}

TEST(TextFile, AReplacementNotCommittedLeavesNothingBehind) {
  TempDir dir;
  const std::string path = dir.File("out.bin");
  WriteAll(path, "old");
  {
    ReplacementFile file(path);
    ASSERT_FALSE(file.Error());
    EXPECT_TRUE(file.Write("new", 3));
  }  // dropped, as on a failed expansion
  EXPECT_EQ(ReadAll(path), "old");
  // Counting the directory entries shows that no temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  {
    ReplacementFile file(path);
    EXPECT_TRUE(file.Write("new", 3));
    // Commit returning false goes with the file being replaced, so false here means no error.
    EXPECT_FALSE(file.Commit());
  }
  EXPECT_EQ(ReadAll(path), "new");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  // A target in a missing folder reports an error as soon as the file is constructed.
  EXPECT_TRUE(ReplacementFile(dir.File("missing/out.bin")).Error());
}

}  // namespace
}  // namespace platform
