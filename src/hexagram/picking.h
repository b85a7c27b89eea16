// What the hexagram picker shows and what a pick does to the reading state.
// Pure logic: no window system.
#pragma once

#include <string>

#include "hexagram/casting.h"
#include "hexagram/string_table.h"

namespace hexagram {

enum class PickTarget { Primary, Secondary };

// The icon drawn beside the picker's entry: "CH1" .. "CH64".
std::string PickerIconName(int kingWen);
// First line of an entry: "Hexagram 14: Ta Yu (Great abundance)".
std::string PickerItemTitle(int kingWen, const hexagram::StringTable& strings);
// Second line of an entry: the hexagram's general meaning.
std::string PickerItemMeaning(int kingWen, const hexagram::StringTable& strings);

// Writes the standard figure of King Wen hexagram `kingWen` into one half of
// the reading, recomputes that half's trigrams, names and index, and makes
// that half the one the next refresh shows. The other half and the cast time
// stay as they were. A primary placed this way counts as a selected primary,
// so a secondary-only cast may follow it.
// Returns false, changing nothing, when `kingWen` is not 1..64.
bool WritePickedHexagram(hexagram::ReadingState& state, int kingWen, PickTarget target);

}  // namespace hexagram
