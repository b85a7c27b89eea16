// Texts addressed by number, compiled into the program. A missing id reads
// as empty text.
#pragma once

#include <span>
#include <string>

namespace hexagram {

struct StringEntry {
  int id;
  const char* text;
};

class StringTable {
 public:
  // `entries` must be sorted by id and outlive the table.
  explicit StringTable(std::span<const StringEntry> entries) : entries_(entries) {}
  std::string Load(int id) const;

 private:
  std::span<const StringEntry> entries_;
};

// String ids of the hexagram texts, offset by the internal index.
inline constexpr int kNameStringBase = 4100;
inline constexpr int kThemeStringBase = 5100;
inline constexpr int kMeaningStringBase = 6100;

}  // namespace hexagram
