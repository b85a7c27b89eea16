/*
 * Tests RunStartup, which turns a StartupEnvironment and a clock into an AppState holding the
 * archive, settings and journal paths, the help file name and the option flags. FakeEnvironment
 * stands in for the platform. It places the program at <root>/prog/quillon and the user's folders
 * at <root>/config and <root>/data, and it records the hint setup, the cursor registration and
 * every yes/no question. A settings file written by one RunStartup is read by the next within the
 * same test, which the large-font test relies on.
 */
#include "settings/startup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/fixed_clock.h"
#include "support/temp_dir.h"

namespace settings {
namespace {

namespace fs = std::filesystem;
using testing_support::FixedClock;
using testing_support::TempDir;
using testing_support::WriteAll;

// Each override either returns a public field the test can set beforehand, or records the call in
// a field the test inspects afterwards.
class FakeEnvironment : public StartupEnvironment {
 public:
  // Only the prog folder is created here; the config and data folders are only named.
  explicit FakeEnvironment(const TempDir& dir) : program((dir.path() / "prog" / "quillon").string()) {
    fs::create_directories(dir.path() / "prog");
    configDir = (dir.path() / "config").string();
    dataDir = (dir.path() / "data").string();
  }
  std::string ProgramPath() const override { return program; }
  std::string ShortDateText() const override { return shortDate; }
  int LogicalDpiX() const override { return dpi; }
  // Title and text are joined with | so that each question compares as one string. The answer is
  // whatever answerYes holds at the moment of the call.
  bool AskYesNoWarning(const std::string& title, const std::string& text) override {
    questions.push_back(title + "|" + text);
    return answerYes;
  }
  void ConfigureHints(bool enabled, int delayMs, int visibleMs) override {
    hints = {enabled ? 1 : 0, delayMs, visibleMs};
  }
  void RegisterHandCursor() override { cursorRegistered = true; }
  std::string UserConfigDir() const override { return configDir; }
  std::string UserDataDir() const override { return dataDir; }

  std::string program, configDir, dataDir;
  // The short date decides the journal folder suffix: 12/06/98 gives Journal.98.
  std::string shortDate = "12/06/98";
  int dpi = 96;
  bool answerYes = false;
  std::vector<std::string> questions;
  // -1 in every entry shows that ConfigureHints was never called.
  std::array<int, 3> hints{-1, -1, -1};
  bool cursorRegistered = false;
};

// Installed as <root>/prog/quillon with the data in <root>/share/quillon: the
// archive is found there, and settings and journals go to the user's folders
// although the program's folder is writable.
TEST(Startup, AnInstalledProgramUsesTheDataFolderAndTheUsersFolders) {
  TempDir dir;
  FakeEnvironment env(dir);
  const fs::path share = dir.path() / "share" / "quillon";
  fs::create_directories(share);
  WriteAll((share / "quillon.bin").string(), "PK");
  const AppState state = RunStartup(env, FixedClock());
  EXPECT_EQ(state.paths.ArchivePath, (share / "quillon.bin").string());
  EXPECT_EQ(state.paths.SettingsFile, (dir.path() / "config" / "quillon.ini").string());
  EXPECT_EQ(state.paths.DefaultJournalDir, (dir.path() / "data" / "Journal.98").string());
  // The writable program folder gets no journal folder, because the share folder holding the
  // archive makes the user folders the ones used.
  EXPECT_FALSE(fs::exists(dir.path() / "prog" / "Journal.98"));
}

// With no share folder and a writable program folder, everything sits beside the program. The
// archive and settings take the program's name with .bin and .ini, and the journal folder is
// created there.
TEST(Startup, DerivesPathsAndCreatesTheJournalDirectory) {
  TempDir dir;
  FakeEnvironment env(dir);
  const AppState state = RunStartup(env, FixedClock());
  const fs::path prog = dir.path() / "prog";
  EXPECT_EQ(state.paths.ArchivePath, (prog / "quillon.bin").string());
  EXPECT_EQ(state.paths.SettingsFile, (prog / "quillon.ini").string());
  EXPECT_EQ(state.paths.DefaultJournalDir, (prog / "Journal.98").string());
  EXPECT_TRUE(fs::is_directory(state.paths.DefaultJournalDir));
  EXPECT_EQ(state.paths.JournalDir, state.paths.DefaultJournalDir);
  EXPECT_EQ(state.helpFile, "quillon.hlp");
  EXPECT_TRUE(state.flags.JournalWordwrap);
  // Hints are set up off, with a 200 ms delay and a 15000 ms display time. No question is asked at
  // the default 96 dpi.
  EXPECT_EQ(env.hints, (std::array<int, 3>{0, 200, 15000}));
  EXPECT_TRUE(env.cursorRegistered);
  EXPECT_TRUE(env.questions.empty());
}

TEST(Startup, JournalLastDirIsUsedUnchangedAndFlagsAreRead) {
  TempDir dir;
  FakeEnvironment env(dir);
  // The settings text uses CRLF line ends, which the reader must accept.
  WriteAll((dir.path() / "prog" / "quillon.ini").string(),
           "[I Ching options]\r\nJournalLastDir=/nowhere/journal\r\nInsertDate=1\r\n");
  const AppState state = RunStartup(env, FixedClock());
  // JournalLastDir is taken verbatim and is not created, while the default journal folder is still
  // made.
  EXPECT_EQ(state.paths.JournalDir, "/nowhere/journal");
  EXPECT_FALSE(fs::exists("/nowhere/journal"));
  EXPECT_TRUE(fs::is_directory(state.paths.DefaultJournalDir));
  EXPECT_TRUE(state.flags.InsertDate);
}

// The suffix is the two characters at positions 6 and 7 of the short date: 12/06/98 gives 98, and
// 06.12.2026 gives 20, not 26. When those characters are missing or not digits, the year modulo
// 100 with a leading zero is used instead. 1/5/26 is too short and gives 26; 2026-12-06 has 2-
// there and gives 26; an empty date with 2005 gives 05.
TEST(Startup, JournalSuffixComesFromTheShortDate) {
  EXPECT_EQ(JournalDirSuffix("12/06/98", 1998), "98");
  EXPECT_EQ(JournalDirSuffix("06.12.2026", 2026), "20");
  // Too short or not digits there: the two-digit year instead of odd names.
  EXPECT_EQ(JournalDirSuffix("1/5/26", 2026), "26");
  EXPECT_EQ(JournalDirSuffix("2026-12-06", 2026), "26");
  EXPECT_EQ(JournalDirSuffix("", 2005), "05");
}

// The warning comes at 108 dpi but not at 107. Only a Yes answer stores LargeFontWarning=0 to stop
// it, so the starts answered No, No and Yes give three questions, and the fourth start asks none.
TEST(Startup, LargeFontWarningAsksUntilDeclined) {
  TempDir dir;
  FakeEnvironment env(dir);
  env.dpi = 107;
  RunStartup(env, FixedClock());
  EXPECT_TRUE(env.questions.empty());

  env.dpi = 108;
  RunStartup(env, FixedClock());
  ASSERT_EQ(env.questions.size(), 1u);
  EXPECT_EQ(env.questions[0], std::string(kLargeFontTitle) + "|" + kLargeFontText);
  EXPECT_NE(env.questions[0].find("correct display.\n\nDisable future appearances of this warning?"),
            std::string::npos);

  RunStartup(env, FixedClock());  // No changed nothing: asked again
  env.answerYes = true;
  RunStartup(env, FixedClock());
  RunStartup(env, FixedClock());  // Yes stored the refusal: not asked
  EXPECT_EQ(env.questions.size(), 3u);
  // The refusal lands in the settings file beside the program, since the prog folder is writable.
  const ProfileFile profile((dir.path() / "prog" / "quillon.ini").string());
  EXPECT_EQ(profile.ReadString(kOptionsSection, key::kLargeFontWarning), "0");
}

// No new file can be made under /proc, so settings and journals move to the user's config and data
// folders. The archive path is still derived from the program path, giving /proc/quillon.bin.
TEST(Startup, ReadOnlyProgramDirectoryUsesTheUserLocations) {
  TempDir dir;
  FakeEnvironment env(dir);
  env.program = "/proc/quillon";  // read-only even for root
  const AppState state = RunStartup(env, FixedClock());
  EXPECT_EQ(state.paths.SettingsFile, (fs::path(env.configDir) / "quillon.ini").string());
  EXPECT_EQ(state.paths.DefaultJournalDir, (fs::path(env.dataDir) / "Journal.98").string());
  EXPECT_EQ(state.paths.ArchivePath, "/proc/quillon.bin");
  EXPECT_TRUE(fs::is_directory(state.paths.DefaultJournalDir));
}

}  // namespace
}  // namespace settings
