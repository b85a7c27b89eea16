// quillon-tool archive, run as a program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "test_archives.h"

namespace {

namespace fs = std::filesystem;
using ziptest::Bytes;
using ziptest::Stored;
using ziptest::Text;

class ArchiveCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test programs that run at the same time apart. TearDown
    // removes the folder along with everything the tool wrote.
    dir_ = fs::temp_directory_path() / ("archive-command-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Runs the tool; returns its exit code and keeps what it printed.
  int Tool(const std::string& arguments) {
    // Both streams go to files in the test folder, so stdout and stderr can be compared whole once
    // the tool has ended.
    const std::string command = std::string(QUILLON_TOOL) + " " + arguments + " >'" + Path("stdout") + "' 2>'" +
                                Path("stderr") + "'";
    const int status = std::system(command.c_str());
    output_ = Read("stdout");
    errors_ = Read("stderr");
    // A run ended by a signal reports -1 instead of an exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Write(const std::string& name, const Bytes& bytes) const {
    std::ofstream out(Path(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return Path(name);
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  fs::path dir_;
  std::string output_;
  std::string errors_;
};

TEST_F(ArchiveCommandTest, OrdinaryErrorsEndInOneLineAndStatusOne) {
  const std::string folder = Path("folder");
  fs::create_directories(folder);
  // An empty name, a missing file, a folder given as the archive, and cat on a folder each count
  // as an ordinary failure.
  for (const std::string& arguments : {std::string("archive list ''"), "archive list " + Path("none.zip"),
                                       "archive list " + folder, "archive cat " + folder + " '*'"}) {
    SCOPED_TRACE(arguments);
    EXPECT_EQ(Tool(arguments), 1);
    EXPECT_FALSE(errors_.empty());
    // The first newline must be the last character, so the error text is exactly one line.
    EXPECT_EQ(errors_.find('\n'), errors_.size() - 1) << errors_;
  }
}

TEST_F(ArchiveCommandTest, ListedNamesCannotForgeLinesOrMoveTheTerminal) {
  const std::string archive = Write("names.zip", ziptest::BuildArchive({Stored("a\nfake\t0\t0\t0\t00000000", Text("x")),
                                                                        Stored("b\x1B[2J\x7F.txt", Text("y"))})
                                                     .bytes);
  ASSERT_EQ(Tool("archive list " + archive), 0) << errors_;
  // Control characters in names print as \x and two lower-case hex digits. The newline and tabs in
  // the first name therefore cannot start a row or add columns, and the escape and delete bytes of
  // the second never reach the terminal raw.
  EXPECT_EQ(output_,
            "a\\x0afake\\x090\\x090\\x090\\x0900000000\t0\t1\t1\t8cdc1683\n"
            "b\\x1b[2J\\x7f.txt\t0\t1\t1\t" + std::string("fbdb2615") + "\n");
}

TEST_F(ArchiveCommandTest, ADirectoryCutShortIsListedWithAWarning) {
  ziptest::ArchiveLayout layout =
      ziptest::BuildArchive({Stored("a.txt", Text("alpha")), Stored("b.txt", Text("bravo"))});
  // In the ZIP end record, the two entry counts sit at offsets 8 and 10. Setting both to 3 claims
  // a third entry that the directory does not hold.
  layout.bytes[layout.endOffset + 8] = 3;
  layout.bytes[layout.endOffset + 10] = 3;
  const std::string archive = Write("cut.zip", layout.bytes);
  EXPECT_EQ(Tool("archive list " + archive), 0);
  EXPECT_EQ(output_.substr(0, 6), "a.txt\t");
  EXPECT_NE(output_.find("\nb.txt\t"), std::string::npos);
  // The two real entries are still listed and the run succeeds; the shortfall is only warned
  // about.
  EXPECT_EQ(errors_, "quillon-tool: warning: the directory ends after 2 of its 3 entries\n");
}

TEST_F(ArchiveCommandTest, CatToAFileReplacesItOnlyOnSuccess) {
  const std::string good = Write("good.zip", ziptest::BuildArchive({Stored("a.txt", Text("alpha"))}).bytes);
  ziptest::MemberSpec damaged = Stored("a.txt", Text("alpha"));
  // Flipping the low bit of the recorded CRC makes the stored data fail its check.
  damaged.crc ^= 1;
  const std::string bad = Write("bad.zip", ziptest::BuildArchive({damaged}).bytes);
  Write("out", Text("kept"));
  EXPECT_EQ(Tool("archive cat " + bad + " '*' " + Path("out")), 1);
  EXPECT_EQ(errors_, "CRC error in member a.txt\n");
  EXPECT_EQ(Read("out"), "kept");
  // The failed run leaves the old "kept" bytes in place and no temporary file behind.
  EXPECT_FALSE(fs::exists(Path("out.tmp")));
  EXPECT_EQ(Tool("archive cat " + good + " '*' " + Path("out")), 0) << errors_;
  EXPECT_EQ(Read("out"), "alpha");
  // With an output file named, nothing goes to stdout.
  EXPECT_EQ(output_, "");
}

}  // namespace
