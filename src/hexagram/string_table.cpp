/*
 * Looks up texts by binary search over the sorted entries; an absent id yields an empty string.
 */
#include "hexagram/string_table.h"

#include <algorithm>

namespace hexagram {

std::string StringTable::Load(int id) const {
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                   [](const StringEntry& entry, int wanted) { return entry.id < wanted; });
  if (it == entries_.end() || it->id != id) return {};
  return it->text;
}

}  // namespace hexagram
