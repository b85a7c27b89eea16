/*
 * Turns a cast into display text. CastFortune fills a ReadingState with twelve lines and the
 * hexagrams derived from them. The King Wen numbers of the primary and secondary hexagrams then
 * select fortune string ids, picture names and interpretation paragraphs. BuildReadingText joins
 * the window's names and box texts with the fortunes of the changing lines into CR LF text.
 */
#include "cookie/cookie_reading.h"

#include <array>

#include "hexagram/reading_texts.h"
#include "hexagram/tables.h"
#include "platform/cp1252.h"

namespace cookie {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::array<const char*, 6> kPassageHeadings{
    "The first line's passage:",  "The second line's passage:", "The third line's passage:",
    "The fourth line's passage:", "The fifth line's passage:",  "The sixth line's passage:"};

// The text of a box with CR LF line breaks and one at its end; nothing for an empty box.
std::string BoxLines(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A CR directly before an LF is dropped and the LF becomes CR LF, so "a\r\nb" and "a\nb" both
    // give "a\r\nb\r\n"; a lone CR is kept as it is.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n') {
      out += kCrLf;
    } else {
      out += text[i];
    }
  }
  if (!out.empty() && !out.ends_with(kCrLf)) out += kCrLf;
  return out;
}

}  // namespace

void CastFortune(hexagram::ReadingState& cast, hexagram::RandomSource& random, const platform::Clock& clock,
                 std::optional<std::uint32_t> seed) {
  // The cast time is taken before seeding, from the same clock.
  cast.CastTime = hexagram::TimeOfDayFraction(clock.NowLocal());
  if (seed) {
    random.SetSeed(*seed);
  } else {
    random.SeedFromClock(clock);
  }
  for (int k = 1; k <= 12; ++k) cast.Lines[k] = random.Next(2u * static_cast<std::uint32_t>(k)) % 2 == 1;
  hexagram::RecomputeHexagrams(cast);
}

int FortuneId(int kingWen, int line) { return kFortuneStringBase + 10 * kingWen + line; }

std::string PictureName(int kingWen) { return "IDB_" + std::to_string(kingWen); }

std::vector<std::string> InterpretationList(std::string_view resourceText) {
  std::vector<std::string> list;
  std::size_t start = 0;
  // Reading stops after 64 lines. A text that ends with "\n" adds no empty last entry, because
  // start then equals the size.
  while (start < resourceText.size() && list.size() < kInterpretationCount) {
    std::size_t end = resourceText.find('\n', start);
    if (end == std::string_view::npos) end = resourceText.size();
    std::string_view line = resourceText.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    list.push_back(platform::Cp1252ToUtf8(line));
    start = end + 1;
  }
  return list;
}

std::string Interpretation(const std::vector<std::string>& list, int kingWen) {
  // Out-of-range numbers, including 0, give an empty paragraph rather than failing.
  if (kingWen < 1 || static_cast<std::size_t>(kingWen) > list.size()) return {};
  return list[static_cast<std::size_t>(kingWen) - 1];
}

std::string BuildReadingText(const hexagram::ReadingState& cast, const ReadingTexts& texts,
                             const hexagram::StringTable& strings) {
  const int primary = hexagram::KingWenFromInternal(cast.PrimaryIndex);
  const int secondary = hexagram::KingWenFromInternal(cast.SecondaryIndex);
  std::string out;
  const auto line = [&out](std::string_view text) { out.append(text).append(kCrLf); };

  line("Your I Ching fortune cookie");
  // Each rule is as long as the heading above it: 27, 14, 19 and 29 characters.
  line(std::string(27, '='));
  line("");
  line("Cast performed at " + texts.dateText + " " + texts.timeText);
  line("Where you are:");
  line(std::string(14, '-'));
  line("Hexagram name: " + texts.primaryName);
  out += BoxLines(texts.primaryText);
  line("");
  line("Where you're going:");
  line(std::string(19, '-'));
  line("Hexagram name: " + texts.secondaryName);
  out += BoxLines(texts.secondaryText);
  line("");
  line("What you are passing through:");
  line(std::string(29, '-'));
  line("As Hexagram " + std::to_string(primary) + " passes to " + std::to_string(secondary) +
       ", the following lines change:");
  const std::string changing = hexagram::ChangingLinesText(cast);
  if (!changing.empty()) line(changing);
  line("");
  for (int n = 1; n <= 6; ++n) {
    // Only changing lines get a passage, and each fortune is taken from the primary hexagram.
    if (!cast.IsChanging(n)) continue;
    line(kPassageHeadings[static_cast<std::size_t>(n) - 1]);
    line(strings.Load(FortuneId(primary, n)));
  }
  line("");
  line(std::string(50, '~'));
  line(kDisclaimer);
  line(kCreditLine);
  line(std::string(50, '~'));
  return out;
}

}  // namespace cookie
