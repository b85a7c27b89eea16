// Text files as the program keeps them: Windows-1252 when every character
// fits, else UTF-8 behind a byte-order mark, read back by that mark (a file
// in UTF-16 of either byte order, told by its mark, is read and written back
// as UTF-16); and files replaced whole, never left half-written.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// The bytes a file holds for this UTF-8 text: Windows-1252 when every
// character has a byte there, otherwise UTF-8 behind a byte-order mark, so
// that no character is ever dropped. Line breaks are kept as they are.
std::string EncodeTextFile(std::string_view utf8);
// The UTF-8 text of a file's bytes: after a byte-order mark UTF-8 (the mark
// dropped), otherwise Windows-1252.
std::string DecodeTextFile(std::string_view bytes);

// How a file's bytes hold its text. Unknown: the file has a byte-order mark
// but what follows it is not well-formed in that encoding (malformed UTF-8,
// an odd byte count or a lone surrogate in UTF-16); such a file must not be
// written back, since what it meant cannot be told.
enum class TextEncoding { Cp1252, Utf8, Utf16Le, Utf16Be, Unknown };

struct DecodedText {
  std::string text;  // UTF-8; what cannot be decoded reads as U+FFFD
  TextEncoding encoding = TextEncoding::Cp1252;
};
DecodedText DecodeTextFileAs(std::string_view bytes);

// The bytes for `utf8` in the encoding a file was read in: UTF-16 files stay
// UTF-16 behind their mark; the others as EncodeTextFile. Not for Unknown.
std::string EncodeTextFileAs(std::string_view utf8, TextEncoding encoding);

// Writes the bytes whole into a temporary file beside the file the path
// finally names (links followed, so both are on one file system), with that
// file's mode, then renames it over that file; links on the way stay. A file
// whose mode lets no one write it, a directory, or a failed write leaves the
// old file as it was. Returns the system's error, empty on success.
std::error_code ReplaceFile(const std::string& path, std::string_view bytes);

// The same for a file written piece by piece: the pieces go into the
// temporary file, which replaces the file only on Commit. Destroyed without
// a successful Commit, it removes the temporary file and leaves the old file
// (or its absence) as it was.
class ReplacementFile {
 public:
  explicit ReplacementFile(const std::string& path);
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // The first error met so far (opening included); empty while all is well.
  std::error_code Error() const { return error_; }
  bool Write(const void* data, std::size_t size);
  std::error_code Commit();

 private:
  void Discard();

  std::string target_;
  std::string temporary_;
  std::FILE* file_ = nullptr;
  std::error_code error_;
  bool committed_ = false;
};

}  // namespace platform
