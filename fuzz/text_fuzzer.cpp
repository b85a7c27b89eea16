// The UTF-8 and Windows-1252 conversions and the reading of text files by
// their byte-order mark, on arbitrary bytes:
// - every code point the UTF-8 decoder accepts is a real one (no surrogate,
//   nothing past U+10FFFF) in its shortest form: encoding it again gives
//   back exactly the bytes it was read from;
// - Windows-1252 bytes become valid UTF-8 and convert back unchanged, and
//   text that is not valid UTF-8 never converts to Windows-1252;
// - a decoded file is valid UTF-8, and a well-formed UTF-16 file is written
//   back byte for byte as it was read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/cp1252.h"
#include "platform/text_file.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  bool valid = true;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t start = pos;
    const auto cp = platform::NextUtf8CodePoint(bytes, pos);
    if (!cp) {
      Check(pos == start);
      valid = false;
      ++pos;
      continue;
    }
    Check(*cp <= 0x10FFFF && (*cp < 0xD800 || *cp > 0xDFFF));
    std::string again;
    platform::AppendUtf8(again, *cp);
    Check(again == bytes.substr(start, pos - start));
  }
  Check(platform::IsValidUtf8(bytes) == valid);

  const std::string utf8 = platform::Cp1252ToUtf8(bytes);
  Check(platform::IsValidUtf8(utf8));
  Check(platform::Utf8ToCp1252(utf8) == std::string(bytes));
  const auto legacy = platform::Utf8ToCp1252(bytes);
  if (!valid) Check(!legacy);
  if (legacy) Check(platform::Cp1252ToUtf8(*legacy) == bytes);

  const platform::DecodedText decoded = platform::DecodeTextFileAs(bytes);
  Check(platform::IsValidUtf8(decoded.text));
  switch (decoded.encoding) {
    case platform::TextEncoding::Utf16Le:
    case platform::TextEncoding::Utf16Be:
      Check(platform::EncodeTextFileAs(decoded.text, decoded.encoding) == bytes);
      break;
    case platform::TextEncoding::Utf8:
      Check("\xEF\xBB\xBF" + decoded.text == bytes);
      break;
    case platform::TextEncoding::Cp1252:
      Check(decoded.text == utf8);
      break;
    case platform::TextEncoding::Unknown:
      break;
  }
  return 0;
}
