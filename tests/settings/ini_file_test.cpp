/*
 * Checks ProfileFile, a reader and writer of sectioned key=value settings files, along with the
 * free LeadingInteger parser. Each test writes a file in a fresh TempDir with WriteAll and opens a
 * ProfileFile on that path. It then calls ReadString, ReadInt, WriteString, WriteInt or DeleteKey
 * and checks either the returned values or the raw bytes read back with ReadAll. Together the
 * tests fix case-insensitive lookup, line-end and encoding handling (single-byte, UTF-8 and UTF-16
 * of both byte orders), and the rule that a failed or refused write leaves the file on disk byte
 * for byte as it was. SetEncodingReporter sets state shared beyond one test, so the test that
 * installs a reporter removes it again before returning.
 */
#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace settings {
namespace {

using testing_support::ReadAll;
using testing_support::TempDir;
using testing_support::WriteAll;

// Section and key names match regardless of case. Unquoted values lose surrounding spaces, while
// quoted ones lose only the quotes. ReadInt gives 0, not the default, when the key exists but
// holds no leading number: "Word=abc" and "Empty=" both yield 0, while "Missing" yields the
// default 9.
TEST(ProfileFile, ReadsWithClassicSemantics) {
  TempDir dir;
  WriteAll(dir.File("q.ini"),
           "[I Ching options]\r\n"
           "CastingMethod = coin \r\n"
           "Quoted=\"  spaced  \"\r\n"
           "Number=42abc\r\n"
           "Negative=-7\r\n"
           "Word=abc\r\n"
           "Empty=\r\n"
           "Long=" + std::string(300, 'x') + "\r\n"
           "[window positions]\r\n"
           "MenuTop=5\r\n");
  const ProfileFile profile(dir.File("q.ini"));
  EXPECT_EQ(profile.ReadString("i ching OPTIONS", "castingmethod"), "coin");
  EXPECT_EQ(profile.ReadString("I Ching options", "Quoted"), "  spaced  ");
  EXPECT_EQ(profile.ReadString("I Ching options", "Missing", "dflt"), "dflt");
  // The 300-character value comes back cut to exactly 255 characters.
  EXPECT_EQ(profile.ReadString("I Ching options", "Long").size(), 255u);
  EXPECT_EQ(profile.ReadInt("I Ching options", "Number", 9), 42);
  EXPECT_EQ(profile.ReadInt("I Ching options", "Negative", 9), -7);
  EXPECT_EQ(profile.ReadInt("I Ching options", "Word", 9), 0);
  EXPECT_EQ(profile.ReadInt("I Ching options", "Empty", 9), 0);
  EXPECT_EQ(profile.ReadInt("I Ching options", "Missing", 9), 9);
  // The section name "window positions" is found when written as "Window Positions", with its
  // inner space kept as part of the name.
  EXPECT_EQ(profile.ReadInt("Window Positions", "menutop", 10), 5);
  EXPECT_EQ(profile.ReadInt("I Ching options", "MenuTop", 10), 10);  // other section
}

// Reading a file that does not exist gives the default and creates nothing. The first write
// creates the file. A later new section is appended after one blank line, and every line ends in
// CR LF.
TEST(ProfileFile, MissingFileGivesDefaultsAndIsCreatedByAWrite) {
  TempDir dir;
  ProfileFile profile(dir.File("new.ini"));
  EXPECT_EQ(profile.ReadInt("Window positions", "MenuTop", 10), 10);
  EXPECT_TRUE(profile.WriteInt("Window positions", "MenuTop", 33));
  EXPECT_TRUE(profile.WriteString("I Ching options", "InsertDate", "1"));
  EXPECT_EQ(ReadAll(dir.File("new.ini")),
            "[Window positions]\r\nMenuTop=33\r\n\r\n[I Ching options]\r\nInsertDate=1\r\n");
}

// Rewriting keeps every line it does not touch, comments and blank lines included. A replaced key
// takes the spelling passed to the write ("TWO"), a new key goes at the end of its section, and
// deleting an absent key changes nothing. Section B's lone-LF lines come out as CR LF, and the CR
// LF inside a value becomes two spaces so it cannot start a new line.
TEST(ProfileFile, WritesReplaceAddAndDeleteKeepingEverythingElse) {
  TempDir dir;
  WriteAll(dir.File("q.ini"),
           "; kept comment\r\n[A]\r\nOne=1\r\nTwo=2\r\n\r\n[B]\nThree=3\n");
  ProfileFile profile(dir.File("q.ini"));
  profile.WriteString("a", "TWO", "22");
  profile.WriteString("A", "New", "n");
  profile.WriteString("B", "Line", "first\r\nsecond");
  profile.DeleteKey("A", "one");
  profile.DeleteKey("A", "absent");
  EXPECT_EQ(ReadAll(dir.File("q.ini")),
            "; kept comment\r\n[A]\r\nTWO=22\r\nNew=n\r\n\r\n[B]\r\nThree=3\r\nLine=first  second\r\n");
}

// While every value fits the single-byte encoding, the file stays single-byte. Once a value does
// not fit, the whole file is rewritten with a leading mark, and earlier values still read back as
// the same UTF-8 text that was written.
TEST(ProfileFile, KeepsCharactersOutsideWindows1252) {
  TempDir dir;
  ProfileFile profile(dir.File("q.ini"));
  profile.WriteString("S", "Latin", "caf\xC3\xA9");  // fits Windows-1252
  EXPECT_EQ(ReadAll(dir.File("q.ini")), "[S]\r\nLatin=caf\xE9\r\n");
  profile.WriteString("S", "Greek", "\xCE\xB1");  // does not fit: the file becomes UTF-8
  EXPECT_EQ(profile.ReadString("S", "Latin"), "caf\xC3\xA9");
  EXPECT_EQ(profile.ReadString("S", "Greek"), "\xCE\xB1");
  EXPECT_TRUE(ReadAll(dir.File("q.ini")).starts_with("\xEF\xBB\xBF"));
}

// A directory at the path plus ".tmp" stops the side file from being created, so the write returns
// false and a fresh read still returns the old value.
TEST(ProfileFile, FailedWritesLeaveTheOldFile) {
  TempDir dir;
  WriteAll(dir.File("q.ini"), "[S]\r\nKey=old\r\n");
  std::filesystem::create_directory(dir.File("q.ini.tmp"));  // the replacement cannot be written
  ProfileFile profile(dir.File("q.ini"));
  EXPECT_FALSE(profile.WriteString("S", "Key", "new"));
  EXPECT_EQ(profile.ReadString("S", "Key"), "old");
}

// A path that exists but cannot be read gives defaults on read, and writes are refused. This way
// the unreadable entry is never replaced by a file holding only the new key.
TEST(ProfileFile, UnreadableFileIsNotOverwritten) {
  TempDir dir;
  const std::string path = dir.File("q.ini");
  std::filesystem::create_directory(path);  // exists but cannot be read as a file
  ProfileFile profile(path);
  EXPECT_EQ(profile.ReadInt("S", "Key", 4), 4);
  EXPECT_FALSE(profile.WriteString("S", "Key", "new"));
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(ProfileFile, AFileWithoutWriteAccessKeepsItsContent) {
  // No write bit for anyone: read-only even for a user whom the system lets
  // write anything.
  TempDir dir;
  const std::string path = dir.File("q.ini");
  const std::string old = "[S]\r\nKey=old\r\n";
  WriteAll(path, old);
  std::filesystem::permissions(path, std::filesystem::perms(0444));
  ProfileFile profile(path);
  EXPECT_FALSE(profile.WriteString("S", "Key", "new"));
  EXPECT_FALSE(profile.WriteString("S", "Other", "added"));
  EXPECT_FALSE(profile.DeleteKey("S", "Key"));
  EXPECT_EQ(ReadAll(path), old);
  // Refused writes leave no side file behind.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

// Writes follow links, whether absolute, relative or chained, to the final file and replace only
// that file. The file keeps its 0640 mode and the links stay links. A dangling link gets its
// target created. The last loop checks that no ".tmp" side file is left anywhere in the tree.
TEST(ProfileFile, WritesThroughLinksToTheTargetAndKeepsItsMode) {
  namespace fs = std::filesystem;
  TempDir dir;
  fs::create_directory(dir.path() / "real");
  const fs::perms mode = fs::perms(0640);
  for (const char* name : {"plain.ini", "linked.ini"}) {
    WriteAll((dir.path() / "real" / name).string(), "[S]\r\nKey=old\r\n");
    fs::permissions(dir.path() / "real" / name, mode);
  }
  // A chain of two links, one absolute and one relative, and a link to a file not there yet.
  fs::create_symlink(dir.path() / "real" / "linked.ini", dir.path() / "middle.ini");
  fs::create_symlink("middle.ini", dir.path() / "quillon.ini");
  // The relative target resolves against the link's own directory, so dangling.ini leads to
  // real/later.ini.
  fs::create_symlink(fs::path("real") / "later.ini", dir.path() / "dangling.ini");

  struct Case {
    const char* opened;
    const char* target;
  };
  for (const Case& c : {Case{"real/plain.ini", "real/plain.ini"}, Case{"quillon.ini", "real/linked.ini"}}) {
    ProfileFile profile(dir.File(c.opened));
    EXPECT_TRUE(profile.WriteString("S", "Key", "new")) << c.opened;
    EXPECT_EQ(ReadAll(dir.File(c.target)), "[S]\r\nKey=new\r\n") << c.opened;
    EXPECT_EQ(static_cast<unsigned>(fs::status(dir.File(c.target)).permissions()), 0640u) << c.opened;
  }
  EXPECT_TRUE(fs::is_symlink(dir.path() / "quillon.ini"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "middle.ini"));

  ProfileFile later(dir.File("dangling.ini"));
  EXPECT_TRUE(later.WriteInt("S", "Key", 7));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "dangling.ini"));
  EXPECT_EQ(ReadAll(dir.File("real/later.ini")), "[S]\r\nKey=7\r\n");

  for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

// The same text as UTF-16 of either byte order, behind its mark.
std::string Utf16(const std::u16string& text, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  // Each 16-bit unit is split into high and low bytes and emitted in the chosen order: 0x4E7E
  // gives 0x4E then 0x7E big-endian, and 0x7E then 0x4E little-endian. A character above 16 bits
  // is already two units in the u16string.
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
  }
  return out;
}

// The byte order read from the file is the one written back. A CR LF, a lone LF and a lone CR all
// end lines, and the rewrite turns them into CR LF. The comment line with its surrogate pair comes
// back unchanged.
TEST(ProfileFile, Utf16FilesAreReadAndWrittenBackInTheirOwnEncoding) {
  for (const bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    TempDir dir;
    // A CR LF, a lone LF and a lone CR; U+4E7E and U+1D11E (a surrogate pair).
    WriteAll(dir.File("q.ini"), Utf16(u"; \u4E7E \U0001D11E\r\n[Window]\nTop=5\rLeft=7\r\n", bigEndian));
    ProfileFile profile(dir.File("q.ini"));
    EXPECT_EQ(profile.ReadInt("Window", "Top", 0), 5);
    EXPECT_EQ(profile.ReadInt("Window", "Left", 0), 7);
    ASSERT_TRUE(profile.WriteInt("Window", "Top", 12));
    EXPECT_EQ(ReadAll(dir.File("q.ini")),
              Utf16(u"; \u4E7E \U0001D11E\r\n[Window]\r\nTop=12\r\nLeft=7\r\n", bigEndian));
  }
}

// A lone CR ends a line, so Top is found inside [Window]. Left is then added to that section
// rather than to a second [Window], and both lines come out with CR LF.
TEST(ProfileFile, BareCarriageReturnsEndLines) {
  TempDir dir;
  WriteAll(dir.File("q.ini"), "[Window]\rTop=5\r");
  ProfileFile profile(dir.File("q.ini"));
  EXPECT_EQ(profile.ReadInt("Window", "Top", 0), 5);
  ASSERT_TRUE(profile.WriteInt("Window", "Left", 3));
  EXPECT_EQ(ReadAll(dir.File("q.ini")), "[Window]\r\nTop=5\r\nLeft=3\r\n");  // no second section
}

// When the bytes do not decode cleanly in the encoding the file's start announces, both the write
// and the delete are refused and the bytes stay untouched. The reporter receives the path once per
// ProfileFile, even though two writes were refused.
TEST(ProfileFile, AFileWhoseEncodingCannotBeToldIsNeverRewritten) {
  const std::string cases[] = {
      "\xEF\xBB\xBF[A]\r\nKey=\xC0\x8A[B]\r\n",  // UTF-8 with an overlong line break
      "\xEF\xBB\xBF[A]\r\nKey=\xED\xA0\x80\r\n",  // UTF-8 with a surrogate
      std::string("\xFF\xFE[\0A\0]\0x", 9),        // UTF-16 with an odd byte
      std::string("\xFF\xFE\x00\xD8[\0", 6),      // UTF-16 with a lone surrogate
  };
  std::vector<std::string> reported;
  SetEncodingReporter([&](const std::string& path) { reported.push_back(path); });
  for (const std::string& bytes : cases) {
    TempDir dir;
    WriteAll(dir.File("q.ini"), bytes);
    ProfileFile profile(dir.File("q.ini"));
    EXPECT_FALSE(profile.WriteInt("A", "Top", 1));
    EXPECT_FALSE(profile.DeleteKey("A", "Key"));
    EXPECT_EQ(ReadAll(dir.File("q.ini")), bytes);
    EXPECT_EQ(reported, std::vector<std::string>{dir.File("q.ini")});  // once, for two refused writes
    reported.clear();
  }
  // The reporter captures the local vector by reference, so it is removed before that vector goes
  // out of scope.
  SetEncodingReporter(nullptr);
}

// LeadingInteger reads an optional minus sign and the digits at the start, and gives 0 when no
// digit follows. It clamps to the int range, so 99999999999999 becomes 2147483647 and its negation
// becomes -2147483648.
TEST(LeadingInteger, TakesTheNumberAtTheStart) {
  EXPECT_EQ(LeadingInteger("12"), 12);
  EXPECT_EQ(LeadingInteger("2x"), 2);
  EXPECT_EQ(LeadingInteger("x2"), 0);
  EXPECT_EQ(LeadingInteger("-"), 0);
  EXPECT_EQ(LeadingInteger("99999999999999"), 2147483647);
  EXPECT_EQ(LeadingInteger("-99999999999999"), -2147483647 - 1);
}

}  // namespace
}  // namespace settings
