// Member names as stored in an archive, turned into the program's text.
#pragma once

#include <string>
#include <string_view>

namespace archive {

// Converts a stored name to UTF-8: names flagged as UTF-8 stay as they are
// when they are well-formed UTF-8,
// others are read in the DOS code page 437 (plain ASCII is unchanged).
// Forward slashes become backslashes.
std::string NormaliseMemberName(std::string_view stored, bool storedAsUtf8);

}  // namespace archive
