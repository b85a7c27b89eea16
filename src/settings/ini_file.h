// Settings in an INI file, with the classic profile semantics: names compare
// without regard to case, string reads are cut to 255 characters, integer
// reads take the number at the start of the value, and writing no value
// deletes the key. The file is read afresh on every call; there is no cache.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

class ProfileFile {
 public:
  explicit ProfileFile(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }

  // The stored text (UTF-8), at most 255 characters, or `fallback` when the key is absent.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
  // The leading decimal number of the value, 0 when there is none, `fallback` when the key is absent.
  int ReadInt(std::string_view section, std::string_view key, int fallback) const;

  // Adds or replaces the key, creating the section and the file as needed.
  // The file is replaced as a whole, never left half-written, and keeps its
  // mode; when the path is a link, the file it finally names is replaced and
  // the link stays. Returns false when the file could not be written (a file
  // whose mode lets no one write it counts as such); the old content then stays.
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  bool WriteInt(std::string_view section, std::string_view key, int value);
  bool DeleteKey(std::string_view section, std::string_view key);

 private:
  bool Update(std::string_view section, std::string_view key, std::optional<std::string_view> value);

  std::string path_;
};

// A file with a byte-order mark whose text is not well-formed in that
// encoding is read as far as it can be, but never written: the update
// returns false and `reporter` is told the path, once per file in a run (by
// default a line on stderr). Line ends may be CR LF, LF or CR alone; a
// written file has CR LF, in the encoding it was read in (UTF-16 of either
// byte order stays so).
void SetEncodingReporter(std::function<void(const std::string& path)> reporter);

// The decimal number at the start of `text` (optional minus sign), 0 when none.
int LeadingInteger(std::string_view text);

}  // namespace settings
