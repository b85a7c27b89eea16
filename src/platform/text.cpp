/*
 * Case helpers that work byte by byte, plus a file-name splitter. Bytes outside A–Z and a–z, UTF-8
 * bytes included, pass through unchanged.
 */
#include "platform/text.h"

#include <algorithm>

namespace platform {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string LowerAscii(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), Lower);
  return result;
}

std::string UpperAscii(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), Upper);
  return result;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  // Texts of different lengths never compare equal.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view BareFileName(std::string_view path) {
  // Example: "C:\dir/file.txt" gives "file.txt"; a path that ends in a separator gives an empty
  // name.
  const auto cut = path.find_last_of(":\\/");
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

}  // namespace platform
