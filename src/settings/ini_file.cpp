/*
 * Implements ProfileFile on a text file that every call reads whole, decodes and splits into
 * lines, then scans for "[section]" headings and "key=value" lines whose names match without
 * regard to ASCII case. Reads return the first matching key of any same-named section, cut to 255
 * characters or turned into an integer. Every write goes through Update, which edits the line list
 * inside the first matching section and replaces the file with CR LF line ends in the encoding it
 * was read in. A file that exists but cannot be read, or whose encoding is Unknown, is never
 * rewritten; the Unknown case is reported once per path.
 */
#include "settings/ini_file.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <mutex>
#include <set>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/text.h"
#include "platform/text_file.h"

namespace settings {
namespace {

constexpr std::size_t kMaxReadCharacters = 255;

std::string_view Trim(std::string_view text) {
  // Only spaces and tabs count as blanks; an all-blank line gives an empty view.
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool SameName(std::string_view a, std::string_view b) { return platform::EqualIgnoringAsciiCase(a, b); }

// The section named on this line, if it is a section line.
std::optional<std::string_view> SectionName(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() != '[') return std::nullopt;
  // Text after the closing bracket is ignored: "[ Main ] x" names Main, while "[Main" is not a
  // heading.
  const auto close = trimmed.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(trimmed.substr(1, close - 1));
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
  // The first '=' splits, so "a = b=c" gives key a and value b=c; lines without '=' are not
  // entries.
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  std::string_view value = Trim(line.substr(equals + 1));
  // A value wrapped in one pair of matching quotes is read without them.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return KeyLine{Trim(line.substr(0, equals)), value};
}

struct FileLines {
  std::vector<std::string> lines;
  // An absent file reads as no lines with this encoding, so a file created by Update is written in
  // Cp1252.
  platform::TextEncoding encoding = platform::TextEncoding::Cp1252;
};

// CR LF, a bare LF and a bare CR each end a line.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    // Two bytes are skipped only for CR LF: "a\r\n\nb" gives a, an empty line, b; a final line end
    // adds no empty line.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

// Nothing when the file exists but cannot be read; no lines when it is absent.
std::optional<FileLines> ReadLines(const std::string& path) {
  // Binary mode keeps CR bytes for the decoder and SplitLines to see.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::error_code error;
    // If exists fails with an error the file counts as present, so the result is nothing rather
    // than an empty file.
    const bool absent = !std::filesystem::exists(path, error) && !error;
    return absent ? std::optional<FileLines>(FileLines{}) : std::nullopt;
  }
  std::ostringstream content;
  content << in.rdbuf();
  platform::DecodedText decoded = platform::DecodeTextFileAs(content.str());
  return FileLines{SplitLines(decoded.text), decoded.encoding};
}

// In the encoding the file was read in (see platform::EncodeTextFileAs).
std::string EncodeFile(const std::vector<std::string>& lines, platform::TextEncoding encoding) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return platform::EncodeTextFileAs(text, encoding);
}

std::function<void(const std::string&)>& EncodingReporter() {
  // A function-local static so SetEncodingReporter can swap it at any time; an empty function
  // silences the report at the call below.
  static std::function<void(const std::string&)> reporter = [](const std::string& path) {
    std::fprintf(stderr, "%s: the settings file is not in an encoding this program can tell; it is left unchanged\n",
                 path.c_str());
  };
  return reporter;
}

// Tells of a file left untouched for its encoding, once per file in a run.
void ReportUnknownEncoding(const std::string& path) {
  static std::mutex mutex;
  static std::set<std::string> reported;
  {
    const std::lock_guard lock(mutex);
    // The lock covers only the set and the reporter runs outside it; paths are compared as the
    // strings given.
    if (!reported.insert(path).second) return;
  }
  if (EncodingReporter()) EncodingReporter()(path);
}

bool ReplaceFile(const std::string& path, const std::string& bytes) { return !platform::ReplaceFile(path, bytes); }

// A value must stay on its line.
std::string OneLine(std::string_view value) {
  std::string text(value);
  // For example "a\r\nb" becomes "a  b" with two spaces.
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return text;
}

std::string CutToCharacters(std::string text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Counts UTF-8 lead bytes, skipping continuation bytes 10xxxxxx. With count 2, "aéb" (bytes a,
    // C3, A9, b) is cut where b starts at byte 3, keeping "aé".
    const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (startsCharacter && seen++ == count) return text.substr(0, i);
  }
  return text;
}

std::optional<std::string> FindValue(const FileLines& file, std::string_view section,
                                     std::string_view key) {
  bool inSection = false;
  for (const std::string& line : file.lines) {
    if (const auto name = SectionName(line)) {
      // A later heading of the same name is entered again, so the first match in any copy of the
      // section wins.
      inSection = SameName(*name, section);
      continue;
    }
    if (!inSection) continue;
    const auto entry = ParseKeyLine(line);
    if (entry && SameName(entry->key, key)) return std::string(entry->value);
  }
  return std::nullopt;
}

}  // namespace

void SetEncodingReporter(std::function<void(const std::string& path)> reporter) {
  EncodingReporter() = std::move(reporter);
}

int LeadingInteger(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    // Capping at INT_MAX+1 prevents overflow and still lets "-2147483648" become INT_MIN after
    // negation; "99999999999" clamps to INT_MAX, "12ab" gives 12, and "+5" or "-" give 0.
    value = std::min<long long>(value * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
  const auto lines = ReadLines(path_);
  // A file that cannot be read is treated like an absent key, and the fallback too is cut to 255
  // characters.
  const auto value = lines ? FindValue(*lines, section, key) : std::nullopt;
  return CutToCharacters(value ? *value : std::string(fallback), kMaxReadCharacters);
}

int ProfileFile::ReadInt(std::string_view section, std::string_view key, int fallback) const {
  const auto lines = ReadLines(path_);
  const auto value = lines ? FindValue(*lines, section, key) : std::nullopt;
  // A present key without leading digits gives 0, not the fallback.
  return value ? LeadingInteger(*value) : fallback;
}

bool ProfileFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  return Update(section, key, value);
}

bool ProfileFile::WriteInt(std::string_view section, std::string_view key, int value) {
  return Update(section, key, std::to_string(value));
}

bool ProfileFile::DeleteKey(std::string_view section, std::string_view key) { return Update(section, key, std::nullopt); }

bool ProfileFile::Update(std::string_view section, std::string_view key, std::optional<std::string_view> value) {
  auto read = ReadLines(path_);
  if (!read) return false;  // an unreadable file is left alone rather than replaced
  if (read->encoding == platform::TextEncoding::Unknown) {
    // Written back, the text would lose what could not be decoded.
    ReportUnknownEncoding(path_);
    return false;
  }
  std::vector<std::string>& lines = read->lines;
  const platform::TextEncoding encoding = read->encoding;
  // The key keeps the caller's spelling even when it replaces a line matched in another case; for
  // a delete this string is unused.
  const std::string newLine = value ? std::string(key) + "=" + OneLine(*value) : std::string();

  bool inSection = false;
  bool sectionFound = false;
  // Moved past the heading and past each non-blank line of the section, so "[A]", "x=1", "", "[B]"
  // puts a new key at index 2, before the blank line.
  std::size_t insertAt = lines.size();  // after the last entry of the section
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto name = SectionName(lines[i])) {
      // Only the first heading matching the section is searched and changed.
      if (inSection) break;
      inSection = SameName(*name, section);
      if (inSection) {
        sectionFound = true;
        insertAt = i + 1;
      }
      continue;
    }
    if (!inSection) continue;
    const auto entry = ParseKeyLine(lines[i]);
    // Only the first matching key is replaced or erased, and the file is written at once.
    if (entry && SameName(entry->key, key)) {
      if (value) {
        lines[i] = newLine;
      } else {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return ReplaceFile(path_, EncodeFile(lines, encoding));
    }
    if (!Trim(lines[i]).empty()) insertAt = i + 1;
  }
  // Deleting a missing key writes nothing and does not create the file.
  if (!value) return true;  // nothing to delete
  if (sectionFound) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), newLine);
  } else {
    // A blank line separates a new section from non-blank text above it; a new or empty file
    // starts with the heading.
    if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
    std::string heading(1, '[');
    heading.append(section).push_back(']');
    lines.push_back(std::move(heading));
    lines.push_back(newLine);
  }
  return ReplaceFile(path_, EncodeFile(lines, encoding));
}

}  // namespace settings
