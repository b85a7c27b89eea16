// The settings file's read and update, as a round trip on arbitrary files.
// The input's first bytes choose a section, a key and a value (letters and
// digits); the rest is the file. After the key is written:
// - a write that succeeds reads back, and every line of the old file is
//   still there, in order and unchanged, besides the one line written (or
//   the section added at the end);
// - a refused write leaves the file's bytes exactly as they were.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "settings/ini_file.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// Lines as the settings file takes them: CR LF, LF or CR end each.
std::vector<std::string> Lines(const std::string& bytes) {
  const std::string text = platform::DecodeTextFile(bytes);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

std::string Name(const std::uint8_t*& data, std::size_t& size, std::size_t most, std::size_t least) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string name;
  std::size_t length = size > 0 ? least + *data % (most - least + 1) : least;
  if (size > 0) ++data, --size;
  for (; length > 0; --length) {
    const unsigned pick = size > 0 ? *data : 0;
    if (size > 0) ++data, --size;
    name += kLetters[pick % (sizeof kLetters - 1)];
  }
  return name;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/ini-fuzz-" + std::to_string(::getpid()) + ".ini";
  static const bool quiet = (settings::SetEncodingReporter(nullptr), true);
  (void)quiet;
  const std::string section = Name(data, size, 6, 1);
  const std::string key = Name(data, size, 6, 1);
  const std::string value = Name(data, size, 8, 0);
  const std::string before(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(before.data(), static_cast<std::streamsize>(before.size()));
  }
  settings::ProfileFile profile(path);
  const bool written = profile.WriteString(section, key, value);
  const std::string after = ReadAll(path);
  if (!written) {
    Check(after == before);
    return 0;
  }
  Check(profile.ReadString(section, key, "\x01") == value);

  // The old lines, in order, with one line replaced, one inserted, or a
  // section added at the end.
  const std::vector<std::string> old = Lines(before);
  const std::vector<std::string> now = Lines(after);
  const std::string line = key + "=" + value;
  std::size_t same = 0;
  while (same < old.size() && same < now.size() && old[same] == now[same]) ++same;
  const auto tailEquals = [&](std::size_t from, std::size_t to) {
    return old.size() - from == now.size() - to && std::equal(old.begin() + from, old.end(), now.begin() + to);
  };
  const bool replaced = same < old.size() && same < now.size() && now[same] == line && tailEquals(same + 1, same + 1);
  const bool inserted = same < now.size() && now[same] == line && tailEquals(same, same + 1);
  const std::string heading = "[" + section + "]";
  const bool bare = now.size() == same + 2 && now[same] == heading && now[same + 1] == line;
  const bool spaced =
      now.size() == same + 3 && now[same].empty() && now[same + 1] == heading && now[same + 2] == line;
  const bool appended = same == old.size() && (bare || spaced);
  Check(now == old || replaced || inserted || appended);  // equal: the key held that value already
  return 0;
}
