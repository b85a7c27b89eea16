// Small text helpers shared by the modules: ASCII case folding and file names.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// ASCII letters folded; every other byte kept as it is.
std::string LowerAscii(std::string_view text);
std::string UpperAscii(std::string_view text);
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);

// What follows the last drive or directory separator (":", "\" or "/").
std::string_view BareFileName(std::string_view path);

}  // namespace platform
