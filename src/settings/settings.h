// The main program's settings: sections, keys and defaults, the option flags
// kept in memory for the whole run, and the paths fixed at start-up.
#pragma once

#include <string>
#include <string_view>

#include "hexagram/casting.h"
#include "settings/ini_file.h"

namespace settings {

inline constexpr const char* kOptionsSection = "I Ching options";
inline constexpr const char* kWindowSection = "Window positions";
inline constexpr const char* kBooksSection = "User-defined e-books";

namespace key {
inline constexpr const char* kCastingMethod = "CastingMethod";
inline constexpr const char* kNoDuplicateHexes = "NoDuplicateHexes";
inline constexpr const char* kCenterBeforeCasting = "CenterBeforeCasting";
inline constexpr const char* kCustomMessage = "CustomMessage";
inline constexpr const char* kCenteringMessage = "CenteringMessage";
inline constexpr const char* kPromptForQuestion = "PromptForQuestion";
inline constexpr const char* kInsertDate = "InsertDate";
inline constexpr const char* kJournalWordwrap = "JournalWordwrap";
inline constexpr const char* kJournalCustomFont = "JournalCustomFont";
inline constexpr const char* kJournalFontName = "JournalFontName";
inline constexpr const char* kJournalFontSize = "JournalFontSize";
inline constexpr const char* kJournalFontStyle = "JournalFontStyle";
inline constexpr const char* kUseExternalEditor = "UseExternalEditor";
inline constexpr const char* kExternalEditor = "ExternalEditor";
inline constexpr const char* kJournalLastDir = "JournalLastDir";
inline constexpr const char* kLargeFontWarning = "LargeFontWarning";
inline constexpr const char* kAppendJournal = "AppendJournal";
inline constexpr const char* kAppendEntry = "AppendEntry";
}  // namespace key

// Flags mirrored in memory; the options dialog updates a flag when it writes its key.
struct OptionFlags {
  bool NoDuplicateHexes = false;
  bool CenterBeforeCasting = false;
  bool CustomMessage = false;
  bool PromptForQuestion = false;
  bool InsertDate = false;
  bool JournalWordwrap = true;
  bool JournalCustomFont = false;
  bool UseExternalEditor = false;
};

// A flag is on exactly when its value is 1.
bool ReadFlag(const ProfileFile& profile, std::string_view key, int fallback);
void WriteFlag(ProfileFile& profile, std::string_view key, bool on);
OptionFlags ReadOptionFlags(const ProfileFile& profile);
hexagram::CastingMethod ReadCastingMethod(const ProfileFile& profile);

// The windows that remember where they were.
enum class PositionedWindow { Launcher, Reading, JournalBrowser, BookShelf };
struct WindowPosition {
  int left = 0;
  int top = 0;
};
WindowPosition ReadWindowPosition(const ProfileFile& profile, PositionedWindow window);
void WriteWindowPosition(ProfileFile& profile, PositionedWindow window, WindowPosition position);

// The journal font as stored, applied on top of the memo's current font.
struct JournalFont {
  std::string family;  // empty: keep the current family
  int pointSize = 8;
  bool addBold = false;
  bool addItalic = false;
};
JournalFont ReadJournalFont(const ProfileFile& profile);
// Style code: 1 bold + 2 italic.
void WriteJournalFont(ProfileFile& profile, const std::string& family, int pointSize, bool bold, bool italic);

}  // namespace settings
