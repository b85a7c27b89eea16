/*
 * Tests the reading logic without a window: casting from a seed or from the clock, resource ids
 * and string lookups, the text a reading is written as, and how a browser command is cut for
 * launching. Casts use a fixed clock and an explicit seed, so the lines and hexagram indexes are
 * fixed values worked out beforehand.
 */
#include "cookie/cookie_reading.h"

#include <gtest/gtest.h>

#include <string>

#include "cookie/compressed_resources.h"
#include "cookie/web_link.h"
#include "hexagram/tables.h"
#include "nougat_resources.h"
#include "nougat_strings.h"
#include "support/fixed_clock.h"

namespace {

using namespace cookie;

std::string LineText(const hexagram::ReadingState& cast) {
  std::string text;
  for (int k = 1; k <= 12; ++k) text += cast.Lines[k] ? '1' : '0';
  return text;
}

// Casts with a given seed, unlike the overload that takes the seed from the clock.
hexagram::ReadingState Cast(std::uint32_t seed) {
  hexagram::ReadingState cast;
  hexagram::RandomSource random;
  const testing_support::FixedClock clock;
  CastFortune(cast, random, clock, seed);
  return cast;
}

// Lines worked out from the rule: state := state x 134775813 + 1, draw k in
// 0..2k-1 is the upper half of state x 2k, the line is solid when it is odd.
// Seed 0: states 1, 134775814, ... draws 0, 0, 1, 3, 6, ... ; indexes from
// the trigrams, lower first (Ken 4 below Chen 6 is 8 x 4 + 6 + 1 = 39).
TEST(CastFortune, DrawsTwelveIndependentLines) {
  struct Case {
    std::uint32_t seed;
    const char* lines;
    int primaryIndex, secondaryIndex;
  };
  const Case cases[] = {
      {0, "001100000011", 39, 60},           // Ken/Chen, Kun/Sun
      {1, "011001011101", 29, 26},           // Sun/Kan, Sun/Li
      {42, "011100001101", 31, 34},          // Sun/Chen, Ken/Tui
      {4294967295u, "101100011111", 15, 25},  // Li/Kan, Sun/Chien
      {23, "100000100000", 56, 56},          // Chen/Kun twice: no line changes
  };
  // Seed 4294967295 checks the top of the seed range. With seed 23 the two halves are equal, so
  // both indexes are 56.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    const hexagram::ReadingState cast = Cast(c.seed);
    EXPECT_EQ(LineText(cast), c.lines);
    EXPECT_EQ(cast.PrimaryIndex, c.primaryIndex);
    EXPECT_EQ(cast.SecondaryIndex, c.secondaryIndex);
  }
}

TEST(CastFortune, TakesTheCastTimeAndSeedsFromTheClock) {
  testing_support::FixedClock clock;
  clock.local = {2026, 12, 6, 18, 0, 0, 0};
  clock.utc = {2026, 12, 6, 0, 0, 0, 23};  // 23 ms after UTC midnight: the seed of the equal cast above
  hexagram::ReadingState cast;
  hexagram::RandomSource random;
  CastFortune(cast, random, clock);
  EXPECT_EQ(LineText(cast), "100000100000");
  // Local 18:00 is three quarters of the day: 18 / 24 = 0.75.
  EXPECT_DOUBLE_EQ(cast.CastTime, 0.75);
}

TEST(CookieResources, NamesPicturesFortunesAndParagraphs) {
  EXPECT_EQ(PictureName(14), "IDB_14");
  // The tested ids fit 9000 + 10 × King Wen + line: 64 and 6 give 9646, and 62 and 3 give 9623.
  EXPECT_EQ(FortuneId(64, 6), 9646);
  const hexagram::StringTable& strings = NougatStrings();
  EXPECT_EQ(strings.Load(hexagram::kNameStringBase + 2), "Ta Yu");
  EXPECT_EQ(strings.Load(FortuneId(1, 1)), "Expect a foolish action by a close friend.");
  EXPECT_EQ(strings.Load(FortuneId(1, 3)), "A social blunder threatens.");
  EXPECT_EQ(strings.Load(FortuneId(1, 6)), "Guard yourself against rash actions, bad temper and intoxication.");
  EXPECT_EQ(strings.Load(FortuneId(2, 2)), "You will find what you seek.");
  // Each of the 64 hexagrams must have text for all six lines.
  for (int kingWen = 1; kingWen <= 64; ++kingWen) {
    for (int line = 1; line <= 6; ++line) EXPECT_FALSE(strings.Load(FortuneId(kingWen, line)).empty());
  }

  MemoryStream text;
  ASSERT_TRUE(LoadCompressedResource(NougatResources(), kInterpretationsId, "CMPRCD", text));
  const auto& bytes = text.Bytes();
  // InterpretationList splits the expanded bytes into one entry per paragraph.
  const auto list = InterpretationList(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  ASSERT_EQ(list.size(), 64u);  // the empty line after the last paragraph is no entry
  EXPECT_TRUE(Interpretation(list, 1).starts_with("Ch'ien. Two identical trigrams, each representing Heaven"));
  for (const std::string& entry : list) EXPECT_FALSE(entry.empty() || entry.ends_with('\r'));
  // Past the end, and on an empty list, Interpretation gives an empty string.
  EXPECT_EQ(Interpretation(list, 65), "");
  EXPECT_EQ(Interpretation({}, 1), "");
}

// The block expected at the end of every reading.
constexpr const char* kClosing =
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\r\n"
    "Please note that these readings are provided for amusement only. They should not be assumed in any way to be "
    "accurateand should certainly not be used as a guide for action in your daily life.\r\n"
    "This reading was drawn for you by nougat, the I Ching fortune cookie.\r\n"
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\r\n";

const hexagram::StringEntry kFortunes[] = {
    {9621, "Line one of 62."}, {9623, "Line three of 62."}, {9624, "Line four of 62."},
    {9625, "Line five of 62."}, {9626, "Line six of 62."},  {9633, "Not the primary's."},
};

TEST(BuildReadingText, FollowsTheTemplate) {
  // Seed 0: King Wen 62 passes to 20, lines 3 to 6 change.
  ReadingTexts texts{"Dec. 6, 2026", "10:14:32 PM", "Hsiao Kuo", "First paragraph.\nMy own note.",
                     "Kuan", ""};
  // The texts are date, time, primary name and paragraph, then secondary name and paragraph. A
  // bare \n in a paragraph comes out as \r\n, and an empty paragraph adds no line.
  EXPECT_EQ(BuildReadingText(Cast(0), texts, hexagram::StringTable(kFortunes)),
            std::string("Your I Ching fortune cookie\r\n"
                        "===========================\r\n"
                        "\r\n"
                        "Cast performed at Dec. 6, 2026 10:14:32 PM\r\n"
                        "Where you are:\r\n"
                        "--------------\r\n"
                        "Hexagram name: Hsiao Kuo\r\n"
                        "First paragraph.\r\n"
                        "My own note.\r\n"
                        "\r\n"
                        "Where you're going:\r\n"
                        "-------------------\r\n"
                        "Hexagram name: Kuan\r\n"
                        "\r\n"
                        "What you are passing through:\r\n"
                        "-----------------------------\r\n"
                        "As Hexagram 62 passes to 20, the following lines change:\r\n"
                        "Third, fourth, fifth, sixth\r\n"
                        "\r\n"
                        "The third line's passage:\r\n"
                        "Line three of 62.\r\n"
                        "The fourth line's passage:\r\n"
                        "Line four of 62.\r\n"
                        "The fifth line's passage:\r\n"
                        "Line five of 62.\r\n"
                        "The sixth line's passage:\r\n"
                        "Line six of 62.\r\n"
                        "\r\n") +
                kClosing);
}

TEST(BuildReadingText, EqualHexagramsHaveNoPassage) {
  // Seed 23: King Wen 24 on both sides.
  ReadingTexts texts{"Jan. 1, 2027", "12:00:05 AM", "Fu", "Return.\r\n", "Fu", "Return."};
  // A paragraph already ending in \r\n gets no second line end. With no changing lines, the list
  // line and the passages are empty, which leaves two blank lines.
  EXPECT_EQ(BuildReadingText(Cast(23), texts, hexagram::StringTable(kFortunes)),
            std::string("Your I Ching fortune cookie\r\n"
                        "===========================\r\n"
                        "\r\n"
                        "Cast performed at Jan. 1, 2027 12:00:05 AM\r\n"
                        "Where you are:\r\n"
                        "--------------\r\n"
                        "Hexagram name: Fu\r\n"
                        "Return.\r\n"
                        "\r\n"
                        "Where you're going:\r\n"
                        "-------------------\r\n"
                        "Hexagram name: Fu\r\n"
                        "Return.\r\n"
                        "\r\n"
                        "What you are passing through:\r\n"
                        "-----------------------------\r\n"
                        "As Hexagram 24 passes to 24, the following lines change:\r\n"
                        "\r\n"
                        "\r\n") +
                kClosing);
}

TEST(BrowserCommand, CutsAFinalPlaceholder) {
  struct Case {
    const char* command;
    const char* cut;
    bool direct;
    const char* program;
  };
  // In these cases, a command of at least eight characters loses a last word of up to four
  // characters but keeps the space before it. PlanWebLaunch takes the cut command, without
  // trailing space and quotes, as the program. Shorter commands go direct with no program.
  const Case cases[] = {
      {"\"C:\\Browser\\browser.exe\" \"%1\"", "\"C:\\Browser\\browser.exe\" ", false, "C:\\Browser\\browser.exe"},
      {"firefox %u", "firefox ", false, "firefox"},
      {"/usr/bin/chromium %U", "/usr/bin/chromium ", false, "/usr/bin/chromium"},
      {"browser.exe -nohome", "browser.exe -nohome", false, "browser.exe -nohome"},  // seven after the space
      {"browser.exe -new", "browser.exe ", false, "browser.exe"},                    // four after the space
      {"browserx", "browserx", false, "browserx"},                                   // eight, no space
      {"ab %1234", "ab %1234", false, "ab %1234"},  // five after the space
      {"abc %123", "abc ", false, "abc"},
      {"web %1", "web %1", true, ""},  // shorter than eight: the address goes to the shell
      {"", "", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(CutBrowserCommand(c.command), c.cut);
    const WebLaunch launch = PlanWebLaunch(c.command);
    EXPECT_EQ(launch.direct, c.direct);
    EXPECT_EQ(launch.program, c.program);
  }
}

}  // namespace
