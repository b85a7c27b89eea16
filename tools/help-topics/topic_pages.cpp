/*
 * Builds the HTML of a hexagram topic and of its six line topics from a parsed HexagramText and
 * the name and theme strings of a hexagram::StringTable. HexagramTopicHtml draws the figure, the
 * trigram pair, the three main sections, links to the line topics and previous/next links in King
 * Wen order; LineTopicHtml gives one line's text, its changing text, the hexagram that line alone
 * changing leads to and links to neighbouring lines. Source text passes through EscapeHtml; names
 * are escaped in NamesOf, so headings built from them go in as they stand. A missing string or
 * non-UTF-8 text throws std::invalid_argument.
 */
#include "help-topics/topic_pages.h"

#include <array>
#include <bit>
#include <stdexcept>

#include "hexagram/tables.h"
#include "help/help_links.h"

namespace help_topics {
namespace {

constexpr int kLinesPerHexagram = 6;

// The image each trigram stands for, by trigram index.
constexpr std::array<std::string_view, hexagram::kTrigramCount> kTrigramImages{
    "heaven", "fire", "lake", "wind", "mountain", "water", "thunder", "earth"};

constexpr std::array<std::string_view, kLinesPerHexagram> kPlaces{
    "at the beginning", "in the second place", "in the third place",
    "in the fourth place", "in the fifth place", "at the top"};

// The figure's strokes, as the trigram topics draw them.
constexpr std::string_view kSolidLine = "&#x2501;&#x2501;&#x2501;&#x2501;&#x2501;&#x2501;&#x2501;";
constexpr std::string_view kBrokenLine = "&#x2501;&#x2501;&#x2501;&nbsp;&#x2501;&#x2501;&#x2501;";
constexpr std::string_view kRulingColour = "#800000";

// Raises only an ASCII lower-case first letter; anything else is left as it is.
std::string Capitalised(std::string_view word) {
  std::string text(word);
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// An empty target gives a plain reference: Link("", 7, "x") is <a href="7">x</a>, while
// Link("linesec", 7, "x") is <a href="linesec:7">x</a>; html is inserted unescaped.
std::string Link(std::string_view target, int context, std::string_view html) {
  std::string link = "<a href=\"";
  if (!target.empty()) link += std::string(target) + ":";
  return link + std::to_string(context) + "\">" + std::string(html) + "</a>";
}

// The escaped Chinese name and theme of a hexagram.
struct Names {
  std::string name;
  std::string theme;
};

// Both strings must be non-empty, otherwise this throws, naming the hexagram and both string ids,
// which the help-topics tool reports before writing any topic.
Names NamesOf(int internalIndex, const hexagram::StringTable& strings) {
  Names names{strings.Load(hexagram::kNameStringBase + internalIndex),
              strings.Load(hexagram::kThemeStringBase + internalIndex)};
  if (names.name.empty() || names.theme.empty())
    throw std::invalid_argument("the string table has no name or no theme for internal hexagram " +
                                std::to_string(internalIndex) + " (ids " +
                                std::to_string(hexagram::kNameStringBase + internalIndex) + " and " +
                                std::to_string(hexagram::kThemeStringBase + internalIndex) + ")");
  return {EscapeHtml(names.name), EscapeHtml(names.theme)};
}

// "14. Ta Yu"
std::string NumberedName(int internalIndex, const hexagram::StringTable& strings) {
  return std::to_string(hexagram::KingWenFromInternal(internalIndex)) + ". " + NamesOf(internalIndex, strings).name;
}

void AppendParagraphs(std::string& html, const Paragraphs& paragraphs) {
  for (const auto& paragraph : paragraphs) html += "<p>" + EscapeHtml(paragraph) + "</p>\n";
}

// The title is inserted as given, so callers pass text already escaped.
void AppendHead(std::string& html, const std::string& title) {
  html += "<html>\n<head><title>" + title + "</title></head>\n<body>\n";
}

// The internal index of the hexagram that line `line` alone changing leads to.
int ChangedHexagram(int internalIndex, int line) {
  auto lines = hexagram::LinesOfHexagram(internalIndex);
  lines[line - 1] = !lines[line - 1];
  const auto lower = hexagram::TrigramFromLines(lines[0], lines[1], lines[2]);
  const auto upper = hexagram::TrigramFromLines(lines[3], lines[4], lines[5]);
  return hexagram::HexagramIndex(lower.index, upper.index);
}

// Counts the set bits of the mask; callers only compare it with 1 to choose singular or plural
// wording.
int RulingLineCount(int internalIndex) { return std::popcount(hexagram::RulingLineMask(internalIndex)); }

void AppendCharacterReference(std::string& out, char32_t codePoint) {
  out += "&#" + std::to_string(static_cast<unsigned long>(codePoint)) + ";";
}

}  // namespace

std::string LinePlaceName(bool solid, int line) {
  return std::string(solid ? "Nine " : "Six ") + std::string(kPlaces.at(line - 1));
}

std::string EscapeHtml(std::string_view utf8) {
  std::string out;
  // ASCII bytes pass through with four characters escaped; each multi-byte UTF-8 sequence becomes
  // a decimal character reference.
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += static_cast<char>(c);
      }
      ++i;
      continue;
    }
    // The lead byte gives the length; a continuation byte 0x80-0xBF as lead, a byte from 0xF8 up,
    // or a sequence cut short by the end of the text throws.
    const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (length == 0 || c >= 0xF8 || i + length > utf8.size())
      throw std::invalid_argument("text is not UTF-8: " + std::string(utf8));
    // Keeps the lead byte's payload bits: for C3 A9, 0xC3 & 0x1F = 3, then (3 << 6) | (0xA9 &
    // 0x3F) = 233, written as &#233;.
    char32_t codePoint = c & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) throw std::invalid_argument("text is not UTF-8: " + std::string(utf8));
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    AppendCharacterReference(out, codePoint);
    i += length;
  }
  return out;
}

std::string HexagramTopicHtml(int internalIndex, const HexagramText& text, const hexagram::StringTable& strings) {
  const int kingWen = hexagram::KingWenFromInternal(internalIndex);
  const Names names = NamesOf(internalIndex, strings);
  const auto lines = hexagram::LinesOfHexagram(internalIndex);
  const int lower = hexagram::LowerTrigramOf(internalIndex);
  const int upper = hexagram::UpperTrigramOf(internalIndex);
  const std::string heading = std::to_string(kingWen) + ". " + names.name + ": " + names.theme;

  std::string html;
  AppendHead(html, heading);

  // The figure, line 6 on top; ruling lines in their own colour.
  html += "<table cellpadding=\"6\"><tr>\n<td width=\"110\"><tt><font size=\"+2\">";
  for (int line = kLinesPerHexagram; line >= 1; --line) {
    const std::string_view stroke = lines[line - 1] ? kSolidLine : kBrokenLine;
    if (hexagram::IsRulingLine(internalIndex, line))
      html += "<font color=\"" + std::string(kRulingColour) + "\">" + std::string(stroke) + "</font>";
    else
      html += stroke;
    html += line > 1 ? "<br>" : "</font></tt></td>\n";
  }
  html += "<td><h2>" + heading + "</h2>\n";
  // kTrigramImages is indexed by the same trigram index as the two links, upper trigram first.
  html += "<p><b>" + Capitalised(kTrigramImages[upper]) + " over " + Capitalised(kTrigramImages[lower]) + "</b>: " +
          Link("linesec", help::TrigramTopic(upper), std::string(hexagram::TrigramName(upper))) + " above, " +
          Link("linesec", help::TrigramTopic(lower), std::string(hexagram::TrigramName(lower))) +
          " below.</p></td>\n";
  html += "</tr></table>\n";

  html += "<h3>The judgment</h3>\n";
  AppendParagraphs(html, text.judgment);
  html += "<h3>The image</h3>\n";
  AppendParagraphs(html, text.image);
  html += "<h3>Commentary</h3>\n";
  AppendParagraphs(html, text.commentary);

  // Decides singular or plural wording here and on each ruling line in the list below.
  const bool severalRulers = RulingLineCount(internalIndex) > 1;
  html += "<h3>The lines</h3>\n";
  html += "<p>Lines are counted from the bottom. The figure shows the ";
  html += severalRulers ? "ruling lines" : "ruling line";
  html += " in dark red. Open a line to read what it says and what it means when it changes.</p>\n<ul>\n";
  for (int line = 1; line <= kLinesPerHexagram; ++line) {
    html += "<li>" + Link("linesec", help::LineTopic(internalIndex, line),
                          "Line " + std::to_string(line) + ": " + LinePlaceName(lines[line - 1], line));
    if (hexagram::IsRulingLine(internalIndex, line))
      html += severalRulers ? " (a ruling line)" : " (the ruling line)";
    html += "</li>\n";
  }
  html += "</ul>\n";

  html += "<p>";
  // The first and last hexagrams in King Wen order get only one neighbour link.
  if (kingWen > 1) {
    const int previous = hexagram::InternalFromKingWen(kingWen - 1);
    html += Link("", help::PictogramTopic(previous), "&lt;&lt; " + NumberedName(previous, strings)) + " | ";
  }
  html += Link("", help::topic::kCharts, "Charts") + " | " + Link("", help::topic::kContents, "Contents");
  if (kingWen < hexagram::kHexagramCount) {
    const int next = hexagram::InternalFromKingWen(kingWen + 1);
    html += " | " + Link("", help::PictogramTopic(next), NumberedName(next, strings) + " &gt;&gt;");
  }
  html += "</p>\n</body>\n</html>\n";
  return html;
}

std::string LineTopicHtml(int internalIndex, int line, const HexagramText& text,
                          const hexagram::StringTable& strings) {
  const int kingWen = hexagram::KingWenFromInternal(internalIndex);
  const Names names = NamesOf(internalIndex, strings);
  const bool solid = hexagram::LinesOfHexagram(internalIndex)[line - 1];
  const std::string heading =
      "Line " + std::to_string(line) + " of hexagram " + std::to_string(kingWen) + ", " + names.name;

  std::string html;
  AppendHead(html, heading);
  html += "<h2>" + heading + "</h2>\n";
  html += "<p><i>" + LinePlaceName(solid, line) + "</i>: a " + (solid ? "solid" : "broken") + " line";
  if (hexagram::IsRulingLine(internalIndex, line))
    html += RulingLineCount(internalIndex) > 1 ? ", one of the ruling lines of the hexagram" :
                                                 ", the ruling line of the hexagram";
  html += ".</p>\n";
  AppendParagraphs(html, text.lines[line - 1]);

  html += "<h3>When this line changes</h3>\n";
  AppendParagraphs(html, text.changing[line - 1]);
  // The changed hexagram's link targets the main window, as does the link back to this line's
  // hexagram; the neighbouring line links carry no window prefix.
  const int changed = ChangedHexagram(internalIndex, line);
  const int changedKingWen = hexagram::KingWenFromInternal(changed);
  const Names changedNames = NamesOf(changed, strings);
  html += "<p>When this is the only changing line, the hexagram becomes " +
          Link("main", help::PictogramTopic(changed),
               std::to_string(changedKingWen) + ". " + changedNames.name + ": " + changedNames.theme) +
          ".</p>\n";

  html += "<p>";
  if (line > 1)
    html += Link("", help::LineTopic(internalIndex, line - 1), "&lt;&lt; Line " + std::to_string(line - 1)) +
            " | ";
  html +=
      Link("main", help::PictogramTopic(internalIndex), "Hexagram " + std::to_string(kingWen) + ", " + names.name);
  if (line < kLinesPerHexagram)
    html += " | " +
            Link("", help::LineTopic(internalIndex, line + 1), "Line " + std::to_string(line + 1) + " &gt;&gt;");
  html += "</p>\n</body>\n</html>\n";
  return html;
}

}  // namespace help_topics
