/*
 * Reads and writes the main program's settings through ProfileFile: single option flags stored as
 * "1" or "0" in the options section, the whole set of in-memory flags, the casting method, window
 * positions and the journal font. Both window-position functions go through KeysFor, so reading
 * and writing a given window always use the same pair of keys and the same fallback position.
 */
#include "settings/settings.h"

namespace settings {
namespace {

// Top and left keys of one window in the window-positions section, with the position used in place
// of keys that are absent.
struct PositionKeys {
  const char* top;
  const char* left;
  WindowPosition fallback;
};

// BookShelf, and any value outside the listed cases, gets the Writings keys and a fallback of left
// 140, top 50; the launcher falls back to 10, 10 and the reading window to left 100, top 20.
PositionKeys KeysFor(PositionedWindow window) {
  switch (window) {
    case PositionedWindow::Launcher:
      return {"MenuTop", "MenuLeft", {10, 10}};
    case PositionedWindow::Reading:
      return {"QuillonTop", "QuillonLeft", {100, 20}};
    case PositionedWindow::JournalBrowser:
      return {"JournalTop", "JournalLeft", {70, 20}};
    case PositionedWindow::BookShelf:
      break;
  }
  return {"WritingsTop", "WritingsLeft", {140, 50}};
}

}  // namespace

bool ReadFlag(const ProfileFile& profile, std::string_view key, int fallback) {
  // Any stored value other than 1, such as 2 or -1, reads as off; the fallback is what ReadInt
  // gives in place of a missing key.
  return profile.ReadInt(kOptionsSection, key, fallback) == 1;
}

void WriteFlag(ProfileFile& profile, std::string_view key, bool on) {
  profile.WriteString(kOptionsSection, key, on ? "1" : "0");
}

OptionFlags ReadOptionFlags(const ProfileFile& profile) {
  OptionFlags flags;
  flags.NoDuplicateHexes = ReadFlag(profile, key::kNoDuplicateHexes, 0);
  flags.CenterBeforeCasting = ReadFlag(profile, key::kCenterBeforeCasting, 0);
  flags.CustomMessage = ReadFlag(profile, key::kCustomMessage, 0);
  flags.PromptForQuestion = ReadFlag(profile, key::kPromptForQuestion, 0);
  flags.InsertDate = ReadFlag(profile, key::kInsertDate, 0);
  // Word wrap is the only flag here that defaults to on when its key is missing.
  flags.JournalWordwrap = ReadFlag(profile, key::kJournalWordwrap, 1);
  // Unlike the other flags, any non-zero value turns the custom font on.
  flags.JournalCustomFont = profile.ReadInt(kOptionsSection, key::kJournalCustomFont, 0) != 0;
  flags.UseExternalEditor = ReadFlag(profile, key::kUseExternalEditor, 0);
  return flags;
}

hexagram::CastingMethod ReadCastingMethod(const ProfileFile& profile) {
  return hexagram::CastingMethodFromText(profile.ReadString(kOptionsSection, key::kCastingMethod));
}

WindowPosition ReadWindowPosition(const ProfileFile& profile, PositionedWindow window) {
  const PositionKeys keys = KeysFor(window);
  // Built in left-then-top order, matching the fields of WindowPosition.
  return {profile.ReadInt(kWindowSection, keys.left, keys.fallback.left),
          profile.ReadInt(kWindowSection, keys.top, keys.fallback.top)};
}

void WriteWindowPosition(ProfileFile& profile, PositionedWindow window, WindowPosition position) {
  const PositionKeys keys = KeysFor(window);
  profile.WriteInt(kWindowSection, keys.top, position.top);
  profile.WriteInt(kWindowSection, keys.left, position.left);
}

JournalFont ReadJournalFont(const ProfileFile& profile) {
  JournalFont font;
  font.family = profile.ReadString(kOptionsSection, key::kJournalFontName);
  font.pointSize = profile.ReadInt(kOptionsSection, key::kJournalFontSize, 8);
  const int style = profile.ReadInt(kOptionsSection, key::kJournalFontStyle, 0);
  // The style code keeps bold in bit 1 and italic in bit 2: 3 gives both, 2 italic only, and a
  // missing key gives 0, plain.
  font.addBold = style % 2 != 0;
  font.addItalic = (style & 2) != 0;
  return font;
}

void WriteJournalFont(ProfileFile& profile, const std::string& family, int pointSize, bool bold, bool italic) {
  profile.WriteString(kOptionsSection, key::kJournalFontName, family);
  profile.WriteInt(kOptionsSection, key::kJournalFontSize, pointSize);
  // Bold and italic together give 1 + 2 = 3, which ReadJournalFont splits back into its two flags.
  profile.WriteInt(kOptionsSection, key::kJournalFontStyle, (bold ? 1 : 0) + (italic ? 2 : 0));
}

}  // namespace settings
