/*
 * Builds the program's start-up state. It decides whether settings and journals live beside the
 * program or in the user's directories, fixes the settings, archive and journal paths, and shows
 * the large-font warning on each start until the user turns it off. It then loads the option
 * flags. RunStartup does all of this in one pass through the host's StartupEnvironment; the
 * settings path is fixed before the profile is opened, since every later read goes through it.
 */
#include "settings/startup.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "platform/data_files.h"

namespace settings {
namespace fs = std::filesystem;
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Probes by creating and removing a file: permission bits alone do not tell.
bool DirectoryIsWritable(const fs::path& directory) {
  const fs::path probe = directory / ".quillon-write-probe";
  {
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    // A directory in which the probe file cannot be created counts as not writable.
    if (!out) return false;
  }
  std::error_code ignored;
  // The probe was closed at the end of the block above before it is removed; a failed removal does
  // not change the answer.
  fs::remove(probe, ignored);
  return true;
}

// Settings and journals go beside the program in a build tree or a copied
// folder it can write to, never beside an installed one.
bool KeepsFilesBesideProgram(const fs::path& program) {
  return !platform::IsInstalledProgram(program.string()) && DirectoryIsWritable(program.parent_path());
}

}  // namespace

std::string JournalDirSuffix(const std::string& shortDate, int year) {
  // For "03/15/24" characters 6 and 7 are "24"; for "2024-03-15" they are "3-", so the year from
  // the clock is used instead.
  if (shortDate.size() >= 8 && IsDigit(shortDate[6]) && IsDigit(shortDate[7])) return shortDate.substr(6, 2);
  // The double modulo keeps the value in 0..99 even for a negative year: 2024 gives "24" and 2005
  // gives "05".
  const int twoDigits = ((year % 100) + 100) % 100;
  return std::string(1, static_cast<char>('0' + twoDigits / 10)) + static_cast<char>('0' + twoDigits % 10);
}

std::string SettingsFilePath(const std::string& programPath, const std::string& userConfigDir) {
  const fs::path program = programPath;
  // replace_extension swaps or adds the extension, so a program "quillon" or "quillon.exe" gets
  // "quillon.ini" beside it.
  if (KeepsFilesBesideProgram(program)) return fs::path(program).replace_extension(".ini").string();
  std::error_code ignored;
  // A failure to create the directory is ignored and the path is still returned.
  fs::create_directories(userConfigDir, ignored);
  return (fs::path(userConfigDir) / program.filename()).replace_extension(".ini").string();
}

AppState RunStartup(StartupEnvironment& env, const platform::Clock& clock) {
  AppState state;
  const fs::path program = env.ProgramPath();
  const fs::path programDir = program.parent_path();
  // SettingsFilePath runs the same test again on its own, so this decision only chooses where
  // journals go.
  const bool keepBeside = KeepsFilesBesideProgram(program);
  const fs::path journalParent = keepBeside ? programDir : fs::path(env.UserDataDir());

  state.paths.ArchivePath = platform::FindDataFile(env.ProgramPath(), "quillon.bin");
  state.paths.SettingsFile = SettingsFilePath(env.ProgramPath(), env.UserConfigDir());

  const std::string suffix = JournalDirSuffix(env.ShortDateText(), clock.NowLocal().year);
  state.paths.DefaultJournalDir = (journalParent / ("Journal." + suffix)).string();
  std::error_code ignored;  // a journal directory that cannot be made is not reported here
  fs::create_directories(state.paths.DefaultJournalDir, ignored);

  ProfileFile profile(state.paths.SettingsFile);
  state.paths.JournalDir = profile.ReadString(kOptionsSection, key::kJournalLastDir);
  // A missing or empty JournalLastDir falls back to the dated default directory created just
  // above.
  if (state.paths.JournalDir.empty()) state.paths.JournalDir = state.paths.DefaultJournalDir;

  // A missing key reads as 1, so the warning shows until the user answers Yes; No leaves the key
  // as it is and the warning returns on the next start.
  if (profile.ReadInt(kOptionsSection, key::kLargeFontWarning, 1) == 1 && env.LogicalDpiX() >= kLargeFontDpi) {
    if (env.AskYesNoWarning(kLargeFontTitle, kLargeFontText)) {
      profile.WriteString(kOptionsSection, key::kLargeFontWarning, "0");
    }
  }

  env.ConfigureHints(false, kHintDelayMs, kHintVisibleMs);
  // Flags are read last, from the same profile the warning may have just written to.
  state.flags = ReadOptionFlags(profile);
  env.RegisterHandCursor();
  return state;
}

}  // namespace settings
