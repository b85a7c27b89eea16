/*
 * Checks two parts of the custom-book support. The first is ChooseLaunch, which turns a stored
 * path into nothing, a document to open or a program to start. The second is the set of helpers
 * that keep each numbered custom book as UserBookN and UserTitleN keys in the [User-defined
 * e-books] section of a profile. The book test starts from a missing file, so every read before
 * the first write is empty.
 */
#include "shell/user_books.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace shell {
namespace {

using testing_support::ReadAll;
using testing_support::TempDir;

TEST(LaunchRule, DecidesByTheWholeUpperCasedPathAndByWhetherItIsAProgramFile) {
  struct Case {
    const char* path;
    bool executableFile;
    LaunchKind expected;
  };
  // An empty path gives Nothing whatever the flag. Otherwise, ".EXE" anywhere in the upper-cased
  // path, even inside ".EXECUTIVE" or a folder name, gives Program, and so does the executable
  // flag. Everything else is a Document.
  const Case cases[] = {
      {"", false, LaunchKind::Nothing},
      {"", true, LaunchKind::Nothing},
      {"/home/ann/books/classic.pdf", false, LaunchKind::Document},
      {"C:\\GAMES\\CHESS.EXE", false, LaunchKind::Program},
      {"c:\\games\\chess.exe", false, LaunchKind::Program},
      {"/opt/Reader.Exe", false, LaunchKind::Program},
      {"D:\\tools.exe\\notes.txt", false, LaunchKind::Program},  // ".EXE" anywhere counts
      {"/home/ann/report.executive.txt", false, LaunchKind::Program},
      {"/home/ann/exe/notes.txt", false, LaunchKind::Document},  // no dot before it
      {"/home/ann/notes.ex", false, LaunchKind::Document},
      {"/usr/bin/reader", true, LaunchKind::Program},
      {"/usr/bin/reader", false, LaunchKind::Document},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseLaunch(c.path, c.executableFile), c.expected) << c.path << " " << c.executableFile;
  }
}

TEST(CustomBooks, AreKeptUnderNumberedKeysAndRemovedWhole) {
  TempDir dir;
  settings::ProfileFile profile(dir.File("quillon.ini"));
  EXPECT_EQ(DefaultBookTitle(3), "Custom book 3");
  for (const CustomBook& book : ReadCustomBooks(profile)) {
    EXPECT_EQ(book.path, "");
    EXPECT_EQ(book.title, "");
  }

  ASSERT_TRUE(WriteCustomBook(profile, 3, {"/home/ann/notes.txt", "Custom book 3"}));
  ASSERT_TRUE(WriteCustomBookPath(profile, 5, "/home/ann/other.pdf"));
  EXPECT_EQ(ReadAll(profile.Path()),
            "[User-defined e-books]\r\nUserBook3=/home/ann/notes.txt\r\nUserTitle3=Custom book 3\r\n"
            "UserBook5=/home/ann/other.pdf\r\n");
  const CustomBooks books = ReadCustomBooks(profile);
  // Book numbers count from 1, so book 3 is element 2. A path written alone leaves its title
  // empty.
  EXPECT_EQ(books[2].path, "/home/ann/notes.txt");
  EXPECT_EQ(books[2].title, "Custom book 3");
  EXPECT_EQ(books[4].path, "/home/ann/other.pdf");
  EXPECT_EQ(books[4].title, "");

  ASSERT_TRUE(RemoveCustomBook(profile, 3));
  // Removing book 3 drops both of its keys and leaves book 5 as it was.
  EXPECT_EQ(ReadAll(profile.Path()), "[User-defined e-books]\r\nUserBook5=/home/ann/other.pdf\r\n");
}

}  // namespace
}  // namespace shell
