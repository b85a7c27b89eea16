// Journal entry files: their names by date and running number, and their
// text, exactly the memo's with CR LF line breaks and nothing added.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace journal {

inline constexpr int kMostEntriesPerDay = 99;

// "Jun19-3.txt": the English month abbreviation, the day and the entry
// number, without leading zeros. `month` is 1..12.
std::string EntryFileName(int month, int day, int number);

// The journal directory, the host's separator and the entry file name, for
// the first of the numbers 1..99 that `exists` does not find; nothing when
// all 99 are taken.
std::optional<std::string> NextEntryPath(const std::string& directory, int month, int day,
                                         const std::function<bool(const std::string& path)>& exists);
// The same, asking the file system.
std::optional<std::string> NextEntryPath(const std::string& directory, int month, int day);

// A file's bytes for memo text (UTF-8, line breaks LF or CR LF): CR LF line
// breaks, nothing added; Windows-1252, or UTF-8 behind a byte-order mark
// when a character has no Windows-1252 byte.
std::string EntryFileBytes(std::string_view text);
// Memo text (UTF-8) from a file's bytes, read by their mark; every lone CR
// and every lone LF becomes CR LF.
std::string EntryText(std::string_view bytes);

// The text of an entry file. Throws std::system_error with the system's
// error when the file cannot be read.
std::string ReadEntryFile(const std::string& path);
// Writes the memo text as an entry file, replacing the file whole: a write
// that fails leaves any file of that name as it was. Throws
// std::system_error with the system's error.
void WriteEntryFile(const std::string& path, std::string_view text);

}  // namespace journal
