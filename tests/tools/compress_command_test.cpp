// quillon-tool compress / expand, run as a program.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cookie/sample_data.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class CompressCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test programs that run at the same time apart.
    dir_ = fs::temp_directory_path() / ("compress-command-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Runs the tool; returns its exit code and keeps its error output.
  int Tool(const std::string& arguments) {
    // Only the error output is kept. Stdout is discarded because the commands write to the files
    // they are given.
    const std::string command = std::string(QUILLON_BINARY_DIR) + "/bin/quillon-tool " + arguments + " 2>'" +
                                Path("stderr") + "' >/dev/null";
    const int status = std::system(command.c_str());
    std::ifstream in(Path("stderr"));
    errors_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void Write(const std::string& name, const Bytes& bytes) const {
    std::ofstream out(Path(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  Bytes Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  fs::path dir_;
  std::string errors_;
};

TEST_F(CompressCommandTest, CompressedFilesExpandToTheirInput) {
  const Bytes input = cookie_test::MixedSample(40000, 5);
  Write("in", input);
  // Each method has to round-trip the same 40000 mixed bytes through compress and expand.
  for (const std::string method : {"non", "rle", "lzh"}) {
    SCOPED_TRACE(method);
    ASSERT_EQ(Tool("compress --method " + method + " " + Path("in") + " " + Path("item")), 0) << errors_;
    const Bytes item = Read("item");
    // More than 21 bytes, so the item holds both a header and some data.
    ASSERT_GT(item.size(), 21U);
    // The first eight bytes are the fixed "SPIS\x1A" mark followed by the method's name in
    // capitals.
    EXPECT_EQ(std::string(item.begin(), item.begin() + 8), "SPIS\x1A" + std::string(method == "non"   ? "NON"
                                                                                      : method == "rle" ? "RLE"
                                                                                                        : "LZH"));
    ASSERT_EQ(Tool("expand " + Path("item") + " " + Path("out")), 0) << errors_;
    EXPECT_TRUE(Read("out") == input);
  }
}

TEST_F(CompressCommandTest, ExpansionErrorsExitWithTheirMessage) {
  Write("in", Bytes(5000, 'q'));
  ASSERT_EQ(Tool("compress --method lzh " + Path("in") + " " + Path("item")), 0);
  Bytes item = Read("item");
  // Setting it to 1 selects a type that expand refuses, as the expected message shows.
  item[12] = 1;  // archive type
  Write("multi", item);
  EXPECT_EQ(Tool("expand " + Path("multi") + " " + Path("out")), 1);
  EXPECT_EQ(errors_, "Expand can't handle caMulti archive type in compressed header\n");

  EXPECT_EQ(Tool("expand " + Path("no-such-file") + " " + Path("out")), 1);
  // The message names the file that could not be opened.
  EXPECT_NE(errors_.find("no-such-file"), std::string::npos);
}

TEST_F(CompressCommandTest, AFailedExpansionLeavesTheOutputAsItWas) {
  Write("in", cookie_test::MixedSample(3000, 9));
  ASSERT_EQ(Tool("compress --method lzh " + Path("in") + " " + Path("item")), 0) << errors_;
  Bytes badSum = Read("item");
  // A single bit flipped in byte 13 is caught as a bad checksum.
  badSum[13] ^= 1;
  // 22 bytes claiming 2^31 - 1: one byte of LZH codes 48 bytes at the most.
  Bytes claim{'S', 'P', 'I', 'S', 0x1A, 'L', 'Z', 'H', 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Write("bad-sum", badSum);
  Write("claim", claim);
  struct Case {
    std::string input;
    std::string error;
  };
  // For "claim", 22 bytes less the 21-byte header leave 1 byte of data. That byte expands to at
  // most 48 bytes, so the size read low byte first, 0x7FFFFFFF = 2147483647, is refused.
  const Case cases[] = {
      {"bad-sum", "Bad checksum during expansion -- data may be invalid\n"},
      {"claim", "The header claims 2147483647 bytes, more than 1 bytes of data can expand to\n"},
      {".", "Cannot read " + Path(".") + "\n"},  // a folder
  };
  // Each case starts from a "kept" output and must exit 1 with exactly its own message, leaving
  // that output unchanged and no out.tmp behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    Write("out", Bytes{'k', 'e', 'p', 't'});
    EXPECT_EQ(Tool("expand " + Path(c.input) + " " + Path("out")), 1);
    EXPECT_EQ(errors_, c.error);
    EXPECT_EQ(Read("out"), (Bytes{'k', 'e', 'p', 't'}));
    EXPECT_FALSE(fs::exists(Path("out.tmp")));
  }
  // Nothing is left where no output was before.
  EXPECT_EQ(Tool("expand " + Path("claim") + " " + Path("new")), 1);
  EXPECT_FALSE(fs::exists(Path("new")));
  EXPECT_FALSE(fs::exists(Path("new.tmp")));
}

TEST_F(CompressCommandTest, BadUsageExitsWithTwo) {
  Write("in", Bytes{'a'});
  const std::string in = Path("in");
  // An unknown method, a missing output path, the short -m form, and expand with one or three
  // paths all exit 2 with a usage line.
  for (const std::string& arguments : {std::string("compress"), "compress --method zip " + in + " " + Path("o"),
                                       "compress --method lzh " + in, "compress -m lzh " + in + " " + Path("o"),
                                       "expand " + in, "expand " + in + " a b"}) {
    SCOPED_TRACE(arguments);
    EXPECT_EQ(Tool(arguments), 2);
    EXPECT_NE(errors_.find("usage:"), std::string::npos);
  }
}

}  // namespace
