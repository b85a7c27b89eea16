/*
 * Checks ProfileFile, the reader and writer of sectioned key=value settings files, against real
 * files in a fresh temporary directory. Each test writes raw bytes with WriteAll, drives a
 * profile, then compares either the bytes ReadAll returns or the values read back. Reads go
 * through a const object, so lookups never need a writable file. Writes report failure with false
 * and must leave the old bytes in place. LeadingInteger, the parse behind ReadInt, is checked on
 * its own.
 */
#include "shell/profile_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace shell {
namespace {

using testing_support::ReadAll;
using testing_support::TempDir;
using testing_support::WriteAll;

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
  // Section and key names match without regard to case, and the spaces around " coin " are
  // dropped.
  EXPECT_EQ(profile.ReadString("i ching OPTIONS", "castingmethod"), "coin");
  EXPECT_EQ(profile.ReadString("I Ching options", "Quoted"), "  spaced  ");
  EXPECT_EQ(profile.ReadString("I Ching options", "Missing", "dflt"), "dflt");
  // The 300-character value comes back cut to 255 characters.
  EXPECT_EQ(profile.ReadString("I Ching options", "Long").size(), 255u);
  EXPECT_EQ(profile.ReadInt("I Ching options", "Number", 9), 42);
  EXPECT_EQ(profile.ReadInt("I Ching options", "Negative", 9), -7);
  // A key that is present but has no leading digits reads as 0. Only a missing key gives the
  // default, so 9 comes back on the Missing line alone.
  EXPECT_EQ(profile.ReadInt("I Ching options", "Word", 9), 0);
  EXPECT_EQ(profile.ReadInt("I Ching options", "Empty", 9), 0);
  EXPECT_EQ(profile.ReadInt("I Ching options", "Missing", 9), 9);
  EXPECT_EQ(profile.ReadInt("Window Positions", "menutop", 10), 5);
  // Lookups stay within the named section, so MenuTop is not found under the options section.
  EXPECT_EQ(profile.ReadInt("I Ching options", "MenuTop", 10), 10);  // other section
}

TEST(ProfileFile, MissingFileGivesDefaultsAndIsCreatedByAWrite) {
  TempDir dir;
  ProfileFile profile(dir.File("new.ini"));
  EXPECT_EQ(profile.ReadInt("Window positions", "MenuTop", 10), 10);
  EXPECT_TRUE(profile.WriteInt("Window positions", "MenuTop", 33));
  EXPECT_TRUE(profile.WriteString("I Ching options", "InsertDate", "1"));
  // The file only appears on the first write. Sections keep the case they were first written in,
  // every line ends in CRLF, and a blank line separates the two sections.
  EXPECT_EQ(ReadAll(dir.File("new.ini")),
            "[Window positions]\r\nMenuTop=33\r\n\r\n[I Ching options]\r\nInsertDate=1\r\n");
}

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
  // The comment survives and TWO takes the case of the write. New goes after the last key of [A],
  // before its blank line. The LF-only lines of [B] come back with CRLF, each CR and LF inside a
  // value becomes a space, and deleting an absent key changes nothing.
  EXPECT_EQ(ReadAll(dir.File("q.ini")),
            "; kept comment\r\n[A]\r\nTWO=22\r\nNew=n\r\n\r\n[B]\r\nThree=3\r\nLine=first  second\r\n");
}

TEST(ProfileFile, KeepsCharactersOutsideWindows1252) {
  TempDir dir;
  ProfileFile profile(dir.File("q.ini"));
  profile.WriteString("S", "Latin", "caf\xC3\xA9");  // fits Windows-1252
  // The two-byte UTF-8 sequence is stored as the single byte shown, with no marker at the start of
  // the file.
  EXPECT_EQ(ReadAll(dir.File("q.ini")), "[S]\r\nLatin=caf\xE9\r\n");
  profile.WriteString("S", "Greek", "\xCE\xB1");  // does not fit: the file becomes UTF-8
  EXPECT_EQ(profile.ReadString("S", "Latin"), "caf\xC3\xA9");
  EXPECT_EQ(profile.ReadString("S", "Greek"), "\xCE\xB1");
  // Once a value cannot be stored in the single-byte form, the whole file is rewritten with the
  // UTF-8 byte order mark, and earlier values still read back unchanged.
  EXPECT_TRUE(ReadAll(dir.File("q.ini")).starts_with("\xEF\xBB\xBF"));
}

TEST(ProfileFile, FailedWritesLeaveTheOldFile) {
  TempDir dir;
  WriteAll(dir.File("q.ini"), "[S]\r\nKey=old\r\n");
  // A directory named like the temporary file blocks the replacement, so the write must fail and
  // the old value must stay.
  std::filesystem::create_directory(dir.File("q.ini.tmp"));  // the replacement cannot be written
  ProfileFile profile(dir.File("q.ini"));
  EXPECT_FALSE(profile.WriteString("S", "Key", "new"));
  EXPECT_EQ(profile.ReadString("S", "Key"), "old");
}

TEST(ProfileFile, UnreadableFileIsNotOverwritten) {
  TempDir dir;
  const std::string path = dir.File("q.ini");
  std::filesystem::create_directory(path);  // exists but cannot be read as a file
  ProfileFile profile(path);
  EXPECT_EQ(profile.ReadInt("S", "Key", 4), 4);
  EXPECT_FALSE(profile.WriteString("S", "Key", "new"));
  // The path still holds a directory, so a failed read was never treated as an empty file to
  // overwrite.
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(LeadingInteger, TakesTheNumberAtTheStart) {
  EXPECT_EQ(LeadingInteger("12"), 12);
  EXPECT_EQ(LeadingInteger("2x"), 2);
  EXPECT_EQ(LeadingInteger("x2"), 0);
  EXPECT_EQ(LeadingInteger("-"), 0);
  // Values beyond the 32-bit range clamp to its ends instead of wrapping.
  EXPECT_EQ(LeadingInteger("99999999999999"), 2147483647);
  EXPECT_EQ(LeadingInteger("-99999999999999"), -2147483647 - 1);
}

}  // namespace
}  // namespace shell
