/*
 * Turns journal memo text into entry file bytes and back, and picks the next free entry name for a
 * date. WithCrLf normalises line breaks in both directions: before platform encoding on the way
 * out, and after platform decoding on the way in. NextEntryPath tries numbers upward through
 * EntryFileName, using an existence test that the caller can replace. ReadEntryFile and
 * WriteEntryFile add the file access around these conversions and turn any failure into
 * std::system_error.
 */
#include "journal/journal_files.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/text_file.h"

namespace journal {
namespace {

constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Every line break, whatever its form, as CR LF.
std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      out += "\r\n";
      // A CR followed by LF counts as one break, so its LF is skipped: "a\r\nb" stays as it is,
      // while "a\rb\nc" becomes "a\r\nb\r\nc".
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string EntryFileName(int month, int day, int number) {
  // at() throws std::out_of_range for a month outside 1..12. Month 12, day 5, number 10 gives
  // "Dec5-10.txt".
  return std::string(kMonths.at(static_cast<std::size_t>(month - 1))) + std::to_string(day) + "-" +
         std::to_string(number) + ".txt";
}

std::optional<std::string> NextEntryPath(const std::string& directory, int month, int day,
                                         const std::function<bool(const std::string& path)>& exists) {
  for (int number = 1; number <= kMostEntriesPerDay; ++number) {
    std::string path = directory;
    path += std::filesystem::path::preferred_separator;
    path += EntryFileName(month, day, number);
    if (!exists(path)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> NextEntryPath(const std::string& directory, int month, int day) {
  return NextEntryPath(directory, month, day, [](const std::string& path) {
    // With an error_code this status query does not throw, and a path whose status cannot be read
    // counts as free.
    std::error_code error;
    // A dangling link still holds the name.
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
  });
}

std::string EntryFileBytes(std::string_view text) { return platform::EncodeTextFile(WithCrLf(text)); }

std::string EntryText(std::string_view bytes) { return WithCrLf(platform::DecodeTextFile(bytes)); }

std::string ReadEntryFile(const std::string& path) {
  // errno is cleared first so that a value left by an earlier call is not reported. When opening
  // fails without setting errno, ENOENT is reported.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  std::error_code error;
  if (!in) {
    error = std::error_code(errno != 0 ? errno : ENOENT, std::generic_category());
  } else if (std::filesystem::is_directory(path, error)) {
    error = std::make_error_code(std::errc::is_a_directory);
  }
  std::ostringstream content;
  if (!error) {
    errno = 0;
    content << in.rdbuf();
    if (in.bad()) error = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
  }
  if (error) throw std::system_error(error, "Cannot read " + path);
  return EntryText(content.str());
}

void WriteEntryFile(const std::string& path, std::string_view text) {
  if (const std::error_code error = platform::ReplaceFile(path, EntryFileBytes(text))) {
    throw std::system_error(error, "Cannot write " + path);
  }
}

}  // namespace journal
