/*
 * Parses one hexagram's help text into its fifteen sections, a line at a time, and stops at the
 * first fault with a SourceError naming file and line. SectionNames fixes the order; the parser
 * keeps the index of the section expected next, checks each heading against it, and uses SectionAt
 * to turn that index into a field of HexagramText. Non-blank lines gather into a paragraph that a
 * blank line, a heading or the end of input closes into the current section.
 */
#include "help-topics/hexagram_source.h"

#include <cstdio>

namespace help_topics {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Lower case, tabs as blanks, runs of blanks as one: "[Line  1 Changing]"
// names the same section as "[line 1 changing]".
std::string SectionKey(std::string_view name) {
  std::string key;
  for (char c : Trim(name)) {
    if (IsBlank(c)) {
      if (key.empty() || key.back() != ' ') key += ' ';
    } else {
      key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  return key;
}

// Maps a position in SectionNames to its field: 0 to 2 are judgment, image and commentary, then
// lines and changing alternate, so 3 is lines[0], 4 is changing[0], and 14 gives (14-3)/2 = 5 with
// remainder 1, changing[5]; callers pass 0 to 14 only.
Paragraphs& SectionAt(HexagramText& text, int index) {
  switch (index) {
    case 0: return text.judgment;
    case 1: return text.image;
    case 2: return text.commentary;
    default: {
      const int line = (index - 3) / 2;
      return (index - 3) % 2 == 0 ? text.lines[line] : text.changing[line];
    }
  }
}

std::string Bracketed(std::string_view name) { return "[" + std::string(name) + "]"; }

}  // namespace

std::string SourceError::Text() const { return file + ":" + std::to_string(line) + ": " + message; }

const std::vector<std::string>& SectionNames() {
  // Built once on first call: the three fixed sections, then "line k" and "line k changing" for k
  // = 1 to 6, fifteen names in all.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list{"judgment", "image", "commentary"};
    for (int line = 1; line <= 6; ++line) {
      list.push_back("line " + std::to_string(line));
      list.push_back("line " + std::to_string(line) + " changing");
    }
    return list;
  }();
  return names;
}

std::variant<HexagramText, SourceError> ParseHexagramSource(std::string_view text, const std::string& file) {
  const auto& names = SectionNames();
  const int sectionCount = static_cast<int>(names.size());
  HexagramText result;
  int next = 0;                    // index of the section expected next
  Paragraphs* section = nullptr;   // the section being read
  int sectionLine = 0;             // where its heading stands
  std::string paragraph;
  int number = 0;

  auto error = [&](int line, std::string message) { return SourceError{file, line, std::move(message)}; };
  // Moves the gathered paragraph into the current section; callers check that a section exists
  // first.
  auto endParagraph = [&] {
    if (!paragraph.empty()) section->push_back(std::move(paragraph));
    paragraph.clear();
  };
  // The section just read must hold some text.
  auto emptySection = [&]() -> bool { return section != nullptr && section->empty(); };

  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    // Accepts CRLF line ends by dropping the carriage return.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    // Runs before the comment test, so "#" lines must be plain ASCII too; the column is reported
    // counting from 1.
    for (std::size_t column = 0; column < line.size(); ++column) {
      const auto c = static_cast<unsigned char>(line[column]);
      if (c == '\t' || (c >= 0x20 && c < 0x7F)) continue;
      char byte[8];
      std::snprintf(byte, sizeof byte, "0x%02X", c);
      return error(number, std::string(c >= 0x80 ? "a character that is not plain ASCII" : "a control character") +
                               " (byte " + byte + " in column " + std::to_string(column + 1) +
                               "); the texts must be plain ASCII");
    }
    // Only a "#" in the first column marks a comment; an indented one is text.
    if (!line.empty() && line.front() == '#') continue;

    const std::string_view trimmed = Trim(line);
    if (!trimmed.empty() && trimmed.front() == '[') {
      // The open paragraph is closed before the emptiness test, so a section whose only text ends
      // right before the heading still counts as filled.
      if (section != nullptr) endParagraph();
      if (emptySection()) return error(sectionLine, "section " + Bracketed(names[next - 1]) + " is empty");
      if (trimmed.back() != ']') return error(number, "a section heading must end with \"]\"");
      const std::string name = SectionKey(trimmed.substr(1, trimmed.size() - 2));
      if (next == sectionCount)
        return error(number, "section " + Bracketed(name) + " after the last section " + Bracketed(names.back()));
      // Headings must follow SectionNames exactly; a name that is in the list but at the wrong
      // place is reported as out of order or repeated, any other as unknown.
      if (name != names[next]) {
        bool known = false;
        for (const auto& candidate : names) known = known || candidate == name;
        return error(number, "expected section " + Bracketed(names[next]) + " here, found " + Bracketed(name) +
                                 (known ? " (sections are out of order or repeated)" : " (no such section)"));
      }
      section = &SectionAt(result, next);
      sectionLine = number;
      ++next;
      continue;
    }
    if (trimmed.empty()) {
      if (section != nullptr) endParagraph();
      continue;
    }
    if (section == nullptr) return error(number, "text before the first section " + Bracketed(names[0]));
    // Lines of one paragraph are joined with a single space and tabs become spaces; runs of blanks
    // inside a line are kept as written.
    if (!paragraph.empty()) paragraph += ' ';
    for (char c : trimmed) paragraph += c == '\t' ? ' ' : c;
  }

  if (section != nullptr) endParagraph();
  if (emptySection()) return error(sectionLine, "section " + Bracketed(names[next - 1]) + " is empty");
  if (next < sectionCount)
    return error(number == 0 ? 1 : number, "section " + Bracketed(names[next]) + " is missing" +
                             (next == 0 ? "" : " (expected after " + Bracketed(names[next - 1]) + ")"));
  return result;
}

}  // namespace help_topics
