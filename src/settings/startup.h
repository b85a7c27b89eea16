// Start-up initialisation of the main program: fixed paths, the journal
// directories, the large-font warning, hint timing, option flags and the
// hand cursor. The host supplies what only a window system knows.
#pragma once

#include <string>

#include "platform/clock.h"
#include "settings/settings.h"

namespace settings {

class StartupEnvironment {
 public:
  virtual ~StartupEnvironment() = default;
  virtual std::string ProgramPath() const = 0;  // full path of the running program
  virtual std::string ShortDateText() const = 0;  // today in the user's short date format
  virtual int LogicalDpiX() const = 0;
  // A warning box with Yes and No; true for Yes.
  virtual bool AskYesNoWarning(const std::string& title, const std::string& text) = 0;
  virtual void ConfigureHints(bool enabled, int delayMs, int visibleMs) = 0;
  virtual void RegisterHandCursor() = 0;
  // Where settings and journals go when the program's own directory is read-only.
  virtual std::string UserConfigDir() const = 0;
  virtual std::string UserDataDir() const = 0;
};

struct AppPaths {
  std::string SettingsFile;
  std::string ArchivePath;
  std::string DefaultJournalDir;
  std::string JournalDir;  // JournalLastDir, else DefaultJournalDir
};

struct AppState {
  AppPaths paths;
  OptionFlags flags;
  std::string helpFile = "quillon.hlp";
};

inline constexpr const char* kLargeFontTitle = "Large font mode detected";
inline constexpr const char* kLargeFontText =
    "Large fonts have been detected on your system. Sorry, but this application does not support large font "
    "mode and the interface may appear distorted on your system. Switch to small fonts for correct display."
    "\n\nDisable future appearances of this warning?";
inline constexpr int kHintDelayMs = 200;
inline constexpr int kHintVisibleMs = 15000;
inline constexpr int kLargeFontDpi = 108;

// "Journal." and two characters of the short date: its 7th and 8th when
// those are digits (the year of MM/dd/yy), otherwise the two-digit year.
std::string JournalDirSuffix(const std::string& shortDate, int year);

AppState RunStartup(StartupEnvironment& env, const platform::Clock& clock);

// A program's settings file: its own path with ".ini", or the same name in
// `userConfigDir` (made when missing) when the program's folder is not writable.
std::string SettingsFilePath(const std::string& programPath, const std::string& userConfigDir);

}  // namespace settings
