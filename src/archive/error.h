// Errors raised by the archive reader. Every error carries the text the user
// sees; the kind lets callers and tests tell the failures apart.
#pragma once

#include <stdexcept>
#include <string>

namespace archive {

enum class ArchiveErrorKind {
  CannotOpen,       // the archive file cannot be opened
  IncompleteZip,    // no end record and the reader may not assume damage
  DuplicateIndex,   // two directory records for one local header
  FatalUnzip,       // data cut short, damaged, or not readable by this reader
  UserCanceled,     // the cancel flag was set while the reader worked
  Stream,           // misuse of the buffered stream (seek origin, negative seek)
};

class ArchiveError : public std::runtime_error {
 public:
  ArchiveError(ArchiveErrorKind kind, const std::string& message)
      : std::runtime_error(message), kind_(kind) {}
  ArchiveErrorKind kind() const { return kind_; }

 private:
  ArchiveErrorKind kind_;
};

// Raised by a decoder that meets data it cannot decode; the reader turns it
// into an ArchiveError naming the member.
class DamagedDataError : public std::runtime_error {
 public:
  explicit DamagedDataError(const char* what) : std::runtime_error(what) {}
};

inline constexpr const char* kPrematureEndMessage = "Premature end of file reached";
inline constexpr const char* kUserAbortedMessage = "User Aborted Operation";

}  // namespace archive
