#include "settings/ini_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/cp1252.h"
#include "platform/text.h"

namespace settings {
namespace {

constexpr std::size_t kMaxReadCharacters = 255;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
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
  const auto close = trimmed.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(trimmed.substr(1, close - 1));
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  std::string_view value = Trim(line.substr(equals + 1));
  // A value wrapped in one pair of matching quotes is read without them.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return KeyLine{Trim(line.substr(0, equals)), value};
}

// Nothing when the file exists but cannot be read; no lines when it is absent.
std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::error_code error;
    const bool absent = !std::filesystem::exists(path, error) && !error;
    return absent ? std::optional<std::vector<std::string>>(std::vector<std::string>{}) : std::nullopt;
  }
  std::ostringstream content;
  content << in.rdbuf();
  std::string text = content.str();
  if (text.starts_with(kUtf8Mark)) {
    text.erase(0, kUtf8Mark.size());
  } else {
    text = platform::Cp1252ToUtf8(text);
  }
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// Windows-1252 when every character fits, else UTF-8 behind a byte-order mark,
// so that no character is ever dropped.
std::string EncodeFile(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  if (auto legacy = platform::Utf8ToCp1252(text)) return *legacy;
  return std::string(kUtf8Mark) + text;
}

// The file a path finally names: links are followed one by one, relative
// ones from the folder of the link, so that a link to a file not made yet
// names where that file will be. Nothing when the chain does not end.
std::optional<std::filesystem::path> FinalTarget(const std::filesystem::path& path) {
  constexpr int kMostLinks = 40;
  std::filesystem::path current = path;
  for (int links = 0; links <= kMostLinks; ++links) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, error))) {
      return error && error != std::errc::no_such_file_or_directory ? std::nullopt : std::optional(current);
    }
    const std::filesystem::path next = std::filesystem::read_symlink(current, error);
    if (error) return std::nullopt;
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  return std::nullopt;
}

// A file that is there may be replaced only when it could be written in
// place: the system lets this user open it for writing, and its mode gives
// write access to someone (a user the system lets write anything still
// leaves a file alone that its owner made read-only).
bool MayReplace(const std::filesystem::path& target, std::filesystem::perms& mode) {
  std::error_code error;
  const auto status = std::filesystem::status(target, error);
  if (error) return error == std::errc::no_such_file_or_directory;
  mode = status.permissions();
  constexpr auto kAnyWrite =
      std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write;
  if ((mode & kAnyWrite) == std::filesystem::perms::none) return false;
  return static_cast<bool>(std::fstream(target, std::ios::in | std::ios::out | std::ios::binary));
}

// Writes the file whole into a temporary file beside the file the path
// finally names (so both are on one file system), with that file's mode,
// then renames it over that file; links on the way stay as they are.
bool ReplaceFile(const std::string& path, const std::string& bytes) {
  const auto target = FinalTarget(path);
  if (!target) return false;
  auto mode = std::filesystem::perms::unknown;
  if (!MayReplace(*target, mode)) return false;
  std::filesystem::path temporary = *target;
  temporary += ".tmp";
  const auto discard = [&temporary] {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
  };
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    std::error_code error;
    if (mode != std::filesystem::perms::unknown) {
      std::filesystem::permissions(temporary, mode & std::filesystem::perms::mask, error);
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out || error) {
      out.close();
      discard();
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, *target, error);
  if (error) discard();
  return !error;
}

// A value must stay on its line.
std::string OneLine(std::string_view value) {
  std::string text(value);
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return text;
}

std::string CutToCharacters(std::string text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (startsCharacter && seen++ == count) return text.substr(0, i);
  }
  return text;
}

std::optional<std::string> FindValue(const std::vector<std::string>& lines, std::string_view section,
                                     std::string_view key) {
  bool inSection = false;
  for (const std::string& line : lines) {
    if (const auto name = SectionName(line)) {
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
    value = std::min<long long>(value * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
  const auto lines = ReadLines(path_);
  const auto value = lines ? FindValue(*lines, section, key) : std::nullopt;
  return CutToCharacters(value ? *value : std::string(fallback), kMaxReadCharacters);
}

int ProfileFile::ReadInt(std::string_view section, std::string_view key, int fallback) const {
  const auto lines = ReadLines(path_);
  const auto value = lines ? FindValue(*lines, section, key) : std::nullopt;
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
  std::vector<std::string>& lines = *read;
  const std::string newLine = value ? std::string(key) + "=" + OneLine(*value) : std::string();

  bool inSection = false;
  bool sectionFound = false;
  std::size_t insertAt = lines.size();  // after the last entry of the section
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto name = SectionName(lines[i])) {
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
    if (entry && SameName(entry->key, key)) {
      if (value) {
        lines[i] = newLine;
      } else {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return ReplaceFile(path_, EncodeFile(lines));
    }
    if (!Trim(lines[i]).empty()) insertAt = i + 1;
  }
  if (!value) return true;  // nothing to delete
  if (sectionFound) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), newLine);
  } else {
    if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
    std::string heading(1, '[');
    heading.append(section).push_back(']');
    lines.push_back(std::move(heading));
    lines.push_back(newLine);
  }
  return ReplaceFile(path_, EncodeFile(lines));
}

}  // namespace settings
