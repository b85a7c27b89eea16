/*
 * Tests the journal file functions on their own: date-format entry names, the lowest free number,
 * the bytes written for a memo and the text read back. Writes are made to fail in several ways: a
 * directory in the way, a missing parent, a read-only file or directory, a file-size limit and a
 * tiny file system. Each failure must leave the old entry whole and report the system's error.
 * Where checked, no ".tmp" file may remain beside the target.
 */
#include "journal/journal_files.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <system_error>

#include "support/temp_dir.h"

namespace journal {
namespace {

using testing_support::ReadAll;
using testing_support::TempDir;
using testing_support::WriteAll;

TEST(JournalFileNames, MonthDayAndNumberWithoutLeadingZeros) {
  struct Case {
    int month, day, number;
    const char* name;
  };
  // The month is a three-letter English abbreviation, and the day and number carry no leading
  // zeros, so 3, 5, 2 gives Mar5-2.txt.
  for (const Case& c : {Case{6, 19, 3, "Jun19-3.txt"}, Case{3, 5, 2, "Mar5-2.txt"}, Case{1, 1, 1, "Jan1-1.txt"},
                        Case{12, 31, 99, "Dec31-99.txt"}, Case{9, 9, 10, "Sep9-10.txt"}}) {
    EXPECT_EQ(EntryFileName(c.month, c.day, c.number), c.name);
  }
}

TEST(JournalFileNames, TheLowestFreeNumberIsTakenAndNinetyNineIsTheLimit) {
  TempDir dir;
  const std::string base = dir.path().string();
  // A path is the base directory, a slash and the entry name.
  EXPECT_EQ(NextEntryPath(base, 3, 5), base + "/Mar5-1.txt");
  WriteAll(dir.File("Mar5-1.txt"), "one");
  WriteAll(dir.File("Mar5-3.txt"), "three");
  WriteAll(dir.File("Mar6-2.txt"), "another day");
  // With Mar5 entries 1 and 3 present, 2 is chosen. A file for another day does not count.
  EXPECT_EQ(NextEntryPath(base, 3, 5), base + "/Mar5-2.txt");
  EXPECT_EQ(NextEntryPath(base, 3, 6), base + "/Mar6-1.txt");

  std::set<std::string> taken;
  for (int n = 1; n <= 99; ++n) taken.insert(base + "/Mar5-" + std::to_string(n) + ".txt");
  // The optional predicate replaces the file-system check, so all 99 names can be marked taken
  // without creating files.
  const auto exists = [&taken](const std::string& path) { return taken.count(path) > 0; };
  // With every number up to 99 taken there is no path, and freeing 99 shows that 99 itself may be
  // used.
  EXPECT_EQ(NextEntryPath(base, 3, 5, exists), std::nullopt);
  taken.erase(base + "/Mar5-99.txt");
  EXPECT_EQ(NextEntryPath(base, 3, 5, exists), base + "/Mar5-99.txt");
}

TEST(JournalFileText, TheFileHoldsTheMemoWithCrLfAndNothingAdded) {
  struct Case {
    const char* memo;
    std::string bytes;
  };
  const Case cases[] = {
      {"", ""},
      {"abc", "abc"},
      {"line one\nline two\n", "line one\r\nline two\r\n"},
      {"already\r\nbroken", "already\r\nbroken"},
      {"caf\xC3\xA9 \xC2\xBD \xE2\x82\xAC", "caf\xE9 \xBD \x80"},  // café ½ € fit Windows-1252
      // The yin-yang sign has no Windows-1252 byte: the whole file is UTF-8 behind a mark.
      {"Qi\xC3\xA1n \xE2\x98\xAF\n", "\xEF\xBB\xBFQi\xC3\xA1n \xE2\x98\xAF\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EntryFileBytes(c.memo), c.bytes) << c.memo;
    // Read back, every entry is what was written, with CR LF breaks.
    std::string expected;
    // The expected text adds a CR before every LF not already preceded by one. Two lines ending in
    // LF come back with CR LF breaks, and a text already using CR LF is unchanged.
    for (const char* p = c.memo; *p != '\0'; ++p) {
      if (*p == '\n' && (p == c.memo || p[-1] != '\r')) expected += '\r';
      expected += *p;
    }
    // EntryText turns the file bytes back into UTF-8, including the single-byte Windows-1252 case.
    EXPECT_EQ(EntryText(c.bytes), expected) << c.memo;
  }
}

TEST(JournalFileText, LoneCrAndLoneLfBecomeCrLfOnLoading) {
  // In the second string the CR, CR LF, LF and CR each become one CR LF, four in all.
  EXPECT_EQ(EntryText("a\rb\nc\r\nd"), "a\r\nb\r\nc\r\nd");
  EXPECT_EQ(EntryText("\r\r\n\n\r"), "\r\n\r\n\r\n\r\n");
  // Without the byte order mark the bytes are read as Windows-1252 and come back as UTF-8.
  EXPECT_EQ(EntryText("\xE9t\xE9"), "\xC3\xA9t\xC3\xA9");  // Windows-1252 without a mark
}

TEST(JournalFileText, WrittenFilesReadBackUnchanged) {
  TempDir dir;
  const std::string path = dir.File("entry");
  for (const std::string memo : {"abc", "\xE2\x98\xAF yin and yang\n", "caf\xC3\xA9\n\ttabbed"}) {
    // The same path is written each round, so each write replaces the previous one.
    WriteEntryFile(path, memo);
    EXPECT_EQ(ReadAll(path), EntryFileBytes(memo));
    EXPECT_EQ(ReadEntryFile(path), EntryText(EntryFileBytes(memo)));
  }
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

// The error carries the system's own text, so the user learns why.
void ExpectWriteRefused(const std::string& path, std::errc why, const std::string& text = "the entry") {
  try {
    WriteEntryFile(path, text);
    ADD_FAILURE() << "written: " << path;
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::make_error_code(why)) << path;
    EXPECT_NE(std::string(error.what()).find(std::make_error_code(why).message()), std::string::npos) << error.what();
  }
}

TEST(JournalFileWrites, AFailedWriteLeavesTheOldFileAndSaysWhy) {
  TempDir dir;
  // A directory standing in place of the entry must be refused and left as it is.
  std::filesystem::create_directory(dir.path() / "Dec6-1.txt");
  ExpectWriteRefused(dir.File("Dec6-1.txt"), std::errc::is_a_directory);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "Dec6-1.txt"));
  ExpectWriteRefused(dir.File("missing/Dec6-1.txt"), std::errc::no_such_file_or_directory);

  // A file nobody may write keeps its text, even for a user the system lets write anything.
  const std::string kept = dir.File("kept.txt");
  WriteAll(kept, "old entry");
  std::filesystem::permissions(kept, std::filesystem::perms::owner_read);
  ExpectWriteRefused(kept, std::errc::permission_denied);
  EXPECT_EQ(ReadAll(kept), "old entry");
}

TEST(JournalFileWrites, AnUnwritableDirectoryIsReported) {
  // /proc refuses new files even to root; a directory without write bits
  // refuses them to everyone else.
  EXPECT_THROW(WriteEntryFile("/proc/Dec6-1.txt", "the entry"), std::system_error);
  // The file itself keeps its write bits, so only the directory's missing write bit can cause this
  // refusal.
  if (geteuid() != 0) {
    TempDir dir;
    const std::string path = dir.File("Dec6-1.txt");
    WriteAll(path, "old entry");
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    ExpectWriteRefused(path, std::errc::permission_denied);
    EXPECT_EQ(ReadAll(path), "old entry");
  }
}

TEST(JournalFileWrites, ADiskThatFillsUpLeavesTheOldFile) {
  // A child process whose files may not grow past 1000 bytes stands for a
  // full disk: the write fails part way, and the old entry must stay whole.
  TempDir dir;
  const std::string path = dir.File("Dec6-1.txt");
  WriteAll(path, "old entry");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Ignoring SIGXFSZ makes the oversized write fail with an error instead of killing the child.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    // 1000 bytes as both the soft and the hard limit, while the write asks for 5000.
    setrlimit(RLIMIT_FSIZE, &limit);
    try {
      WriteEntryFile(path, std::string(5000, 'x'));
    } catch (const std::system_error& error) {
      // _exit skips the test framework's teardown in the child. Exit code 0 means the expected
      // file-too-large error.
      _exit(error.code() == std::errc::file_too_large ? 0 : 2);
    }
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written in spite of the limit; 2: another error";
  // The parent checks the file only after the child has ended.
  EXPECT_EQ(ReadAll(path), "old entry");
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(JournalFileWrites, AFullFileSystemLeavesTheOldFile) {
  // A 16 KiB memory file system, where the system lets this user mount one.
  TempDir dir;
  const std::filesystem::path small = dir.path() / "small";
  std::filesystem::create_directory(small);
  // Mounting needs root and a successful mount; otherwise the test is skipped.
  if (geteuid() != 0 || mount("tmpfs", small.c_str(), "tmpfs", 0, "size=16k") != 0) {
    GTEST_SKIP() << "no small file system can be mounted here; the file-size limit above stands in for it";
  }
  const std::string path = (small / "Dec6-1.txt").string();
  WriteAll(path, "old entry");
  // 64 KiB cannot fit in a 16 KiB file system, so the write runs out of space.
  ExpectWriteRefused(path, std::errc::no_space_on_device, std::string(64 * 1024, 'x'));
  EXPECT_EQ(ReadAll(path), "old entry");
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  // Unmounted before the temporary directory goes away.
  umount(small.c_str());
}

TEST(JournalFileReads, AMissingFileIsReportedWithTheSystemsText) {
  TempDir dir;
  try {
    ReadEntryFile(dir.File("gone.txt"));
    ADD_FAILURE();
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
    // The error text names the file that was asked for.
    EXPECT_NE(std::string(error.what()).find("gone.txt"), std::string::npos);
  }
}

}  // namespace
}  // namespace journal
