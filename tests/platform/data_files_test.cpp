/*
 * Builds a fresh install tree for each case and checks where the data file lookup lands. A file
 * beside the program comes first, then one in the installed share folder. With neither, the path
 * beside the program is still returned. The tests also check the text naming both folders, that a
 * directory with the data file's name is passed over, and when a program counts as installed.
 */
#include "platform/data_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"

namespace {
namespace fs = std::filesystem;

// An install tree: <root>/bin/quillon and <root>/share/quillon.
struct Tree {
  testing_support::TempDir dir;
  // These paths are initialised after dir, in declaration order, which they rely on.
  fs::path bin = dir.path() / "bin";
  fs::path share = dir.path() / "share" / "quillon";
  Tree() {
    fs::create_directories(bin);
    fs::create_directories(share);
  }
  std::string Program() const { return (bin / "quillon").string(); }
  // Writes a single byte so that the file exists; its content does not matter to these tests.
  static void Put(const fs::path& file) { std::ofstream(file) << "x"; }
};

TEST(DataFilesTest, BesideTheProgramFirstThenTheInstalledFolder) {
  struct Case {
    bool beside, installed;
    const char* expectedFolder;  // "bin" or "share"
  };
  for (const Case& c : {Case{true, true, "bin"}, Case{false, true, "share"}, Case{true, false, "bin"},
                        Case{false, false, "bin"}}) {
    Tree tree;
    if (c.beside) Tree::Put(tree.bin / "quillon.bin");
    if (c.installed) Tree::Put(tree.share / "quillon.bin");
    // With neither file present, the expected answer is still the bin folder.
    const fs::path folder = std::string(c.expectedFolder) == "bin" ? tree.bin : tree.share;
    SCOPED_TRACE(c.expectedFolder);
    EXPECT_EQ(platform::FindDataFile(tree.Program(), "quillon.bin"), (folder / "quillon.bin").string());
    // Existence is true when either folder holds the file.
    EXPECT_EQ(platform::DataFileExists(tree.Program(), "quillon.bin"), c.beside || c.installed);
  }
}

TEST(DataFilesTest, TheSearchedFoldersAreNamedPlainly) {
  EXPECT_EQ(platform::SearchedFoldersText("/usr/bin/quillon"), "/usr/bin and /usr/share/quillon");
  // The share folder is named quillon even for a program named otherwise; its parent is the parent
  // of the program's folder.
  EXPECT_EQ(platform::SearchedFoldersText("/opt/q/bin/nougat"), "/opt/q/bin and /opt/q/share/quillon");
}

TEST(DataFilesTest, ADirectoryOfThatNameIsSkipped) {
  Tree tree;
  // A directory named like the data file sits beside the program, so the lookup must fall through
  // to the share folder.
  fs::create_directories(tree.bin / "readme.txt");
  Tree::Put(tree.share / "readme.txt");
  EXPECT_EQ(platform::FindDataFile(tree.Program(), "readme.txt"), (tree.share / "readme.txt").string());
}

TEST(DataFilesTest, AnInstalledProgramHasItsDataOnlyInTheInstalledFolder) {
  struct Case {
    const char* besideFile;  // a data file beside the program, or none
    bool shareFolder;
    bool installed;
  };
  // Only the first case counts as installed: the share folder exists and no data file sits beside
  // the program. Without a share folder the program is not installed either.
  for (const Case& c : {Case{nullptr, true, true}, Case{"readme.txt", true, false}, Case{"quillon.hlp", true, false},
                        Case{nullptr, false, false}}) {
    Tree tree;
    if (c.besideFile) Tree::Put(tree.bin / c.besideFile);
    if (!c.shareFolder) fs::remove_all(tree.dir.path() / "share");
    SCOPED_TRACE(c.besideFile ? c.besideFile : "(none)");
    EXPECT_EQ(platform::IsInstalledProgram(tree.Program()), c.installed);
  }
}

}  // namespace
