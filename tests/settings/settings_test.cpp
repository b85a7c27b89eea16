/*
 * Tests the settings readers and writers against a real profile file in a temporary directory.
 * Each test writes INI text or keys, opens a ProfileFile on that file and calls ReadOptionFlags,
 * ReadCastingMethod, ReadWindowPosition or ReadJournalFont. The expectations therefore pin what
 * the readers return: defaults for missing keys, how values other than 1 count, how style values
 * map to bold and italic, and that written positions come back unchanged.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace settings {
namespace {

using testing_support::TempDir;
using testing_support::WriteAll;

// With no sections or keys, JournalWordwrap is the only flag expected on and the casting method
// falls back to Modern. Each window has its own default corner, for example 100,20 for the reading
// window and 140,50 for the shelf.
TEST(Settings, EmptyFileGivesTheDefaults) {
  TempDir dir;
  WriteAll(dir.File("q.ini"), "");
  const ProfileFile profile(dir.File("q.ini"));
  const OptionFlags flags = ReadOptionFlags(profile);
  EXPECT_TRUE(flags.JournalWordwrap);
  EXPECT_FALSE(flags.NoDuplicateHexes || flags.CenterBeforeCasting || flags.CustomMessage ||
               flags.PromptForQuestion || flags.InsertDate || flags.JournalCustomFont || flags.UseExternalEditor);
  EXPECT_EQ(ReadCastingMethod(profile), hexagram::CastingMethod::Modern);
  const WindowPosition launcher = ReadWindowPosition(profile, PositionedWindow::Launcher);
  const WindowPosition reading = ReadWindowPosition(profile, PositionedWindow::Reading);
  const WindowPosition journal = ReadWindowPosition(profile, PositionedWindow::JournalBrowser);
  const WindowPosition shelf = ReadWindowPosition(profile, PositionedWindow::BookShelf);
  EXPECT_EQ((std::pair{launcher.left, launcher.top}), (std::pair{10, 10}));
  EXPECT_EQ((std::pair{reading.left, reading.top}), (std::pair{100, 20}));
  EXPECT_EQ((std::pair{journal.left, journal.top}), (std::pair{70, 20}));
  EXPECT_EQ((std::pair{shelf.left, shelf.top}), (std::pair{140, 50}));
  const JournalFont font = ReadJournalFont(profile);
  EXPECT_EQ(font.family, "");
  EXPECT_EQ(font.pointSize, 8);
  EXPECT_FALSE(font.addBold || font.addItalic);
}

// NoDuplicateHexes=2 reads as off, while JournalCustomFont=2 reads as on, so the custom font is
// the one flag here where 2 also counts. JournalWordwrap=0 turns off the flag that defaults to on,
// and YARROW in capitals still maps to Yarrow.
TEST(Settings, FlagsAreOnOnlyAtOneExceptTheCustomFont) {
  TempDir dir;
  WriteAll(dir.File("q.ini"),
           "[I Ching options]\nNoDuplicateHexes=2\nInsertDate=1\nJournalCustomFont=2\nJournalWordwrap=0\n"
           "CastingMethod=YARROW\n");
  const ProfileFile profile(dir.File("q.ini"));
  const OptionFlags flags = ReadOptionFlags(profile);
  EXPECT_FALSE(flags.NoDuplicateHexes);
  EXPECT_TRUE(flags.InsertDate);
  EXPECT_TRUE(flags.JournalCustomFont);
  EXPECT_FALSE(flags.JournalWordwrap);
  EXPECT_EQ(ReadCastingMethod(profile), hexagram::CastingMethod::Yarrow);
}

TEST(Settings, JournalFontStyleAddsBoldAndItalic) {
  struct Case {
    const char* style;
    bool bold, italic;
  };
  // Style works as bits: 1 adds bold, 2 adds italic and 3 adds both. The value 4 and the
  // non-numeric x give neither.
  const Case cases[] = {{"0", false, false}, {"1", true, false}, {"2", false, true},
                        {"3", true, true},   {"4", false, false}, {"x", false, false}};
  TempDir dir;
  // One ProfileFile is reused, and each WriteString replaces the single style key, so every case
  // reads only the value just stored.
  ProfileFile profile(dir.File("q.ini"));
  for (const Case& c : cases) {
    profile.WriteString(kOptionsSection, key::kJournalFontStyle, c.style);
    const JournalFont font = ReadJournalFont(profile);
    EXPECT_EQ(font.addBold, c.bold) << c.style;
    EXPECT_EQ(font.addItalic, c.italic) << c.style;
  }
  // WriteJournalFont stores family, size and both style bits together, and reading them back gives
  // the same values.
  WriteJournalFont(profile, "Liberation Mono", 11, true, true);
  const JournalFont font = ReadJournalFont(profile);
  EXPECT_EQ(font.family, "Liberation Mono");
  EXPECT_EQ(font.pointSize, 11);
  EXPECT_TRUE(font.addBold && font.addItalic);
}

TEST(Settings, WindowPositionsRoundTrip) {
  TempDir dir;
  ProfileFile profile(dir.File("q.ini"));
  // Negative and large coordinates are stored as given, with no clamping to a screen. The raw
  // ReadInt below shows that the reading window's left edge is kept under QuillonLeft in the
  // window section.
  WriteWindowPosition(profile, PositionedWindow::Reading, {-40, 3000});
  const WindowPosition back = ReadWindowPosition(profile, PositionedWindow::Reading);
  EXPECT_EQ(back.left, -40);
  EXPECT_EQ(back.top, 3000);
  EXPECT_EQ(profile.ReadInt(kWindowSection, "QuillonLeft", 0), -40);
  // WriteFlag stores true as the text 1, the same value that the readers treat as on.
  WriteFlag(profile, key::kInsertDate, true);
  EXPECT_EQ(profile.ReadString(kOptionsSection, key::kInsertDate), "1");
}

}  // namespace
}  // namespace settings
