/*
 * Builds the picker's texts for each entry from the string table by King Wen number. It also
 * writes a picked hexagram's standard figure into one half of the ReadingState, then rebuilds that
 * half's trigrams and index from the flags it wrote.
 */
#include "hexagram/picking.h"

#include "hexagram/tables.h"

namespace hexagram {
namespace {

bool IsKingWenNumber(int kingWen) { return kingWen >= 1 && kingWen <= hexagram::kHexagramCount; }

std::string HexagramText(int base, int kingWen, const hexagram::StringTable& strings) {
  // Numbers outside 1..64 give empty text, so the title for 0 reads "Hexagram 0:  ()".
  if (!IsKingWenNumber(kingWen)) return {};
  return strings.Load(base + hexagram::InternalFromKingWen(kingWen));
}

}  // namespace

std::string PickerIconName(int kingWen) { return "CH" + std::to_string(kingWen); }

std::string PickerItemTitle(int kingWen, const hexagram::StringTable& strings) {
  return "Hexagram " + std::to_string(kingWen) + ": " + HexagramText(hexagram::kNameStringBase, kingWen, strings) +
         " (" + HexagramText(hexagram::kThemeStringBase, kingWen, strings) + ")";
}

std::string PickerItemMeaning(int kingWen, const hexagram::StringTable& strings) {
  return HexagramText(hexagram::kMeaningStringBase, kingWen, strings);
}

bool WritePickedHexagram(hexagram::ReadingState& state, int kingWen, PickTarget target) {
  if (!IsKingWenNumber(kingWen)) return false;
  const bool primary = target == PickTarget::Primary;
  const int firstLine = primary ? 1 : 7;    // flags 1..6 or 7..12
  const int lowerSlot = primary ? 1 : 3;    // Trigrams 1 and 2, or 3 and 4

  const hexagram::HexagramLines figure = hexagram::LinesOfHexagram(hexagram::InternalFromKingWen(kingWen));
  for (int k = 0; k < 6; ++k) state.Lines[firstLine + k] = figure[k];

  // For the secondary half, slot 3 starts at flag 7 and slot 4 at flag 10.
  for (int slot = lowerSlot; slot <= lowerSlot + 1; ++slot) {
    const int bottom = firstLine + 3 * (slot - lowerSlot);
    const hexagram::Trigram trigram =
        hexagram::TrigramFromLines(state.Lines[bottom], state.Lines[bottom + 1], state.Lines[bottom + 2]);
    state.Trigrams[slot] = trigram.index;
    state.TrigramNames[slot] = trigram.name;
  }
  // The index comes from the trigrams read back from the flags, not from kingWen directly.
  const int index = hexagram::HexagramIndex(state.Trigrams[lowerSlot], state.Trigrams[lowerSlot + 1]);
  if (primary) {
    state.PrimaryIndex = index;
    state.HavePrimary = true;
  } else {
    state.SecondaryIndex = index;
  }
  // Flagging only the written half makes RefreshCaptions redraw just that half.
  state.DoPrimary = primary;
  state.DoSecondary = !primary;
  return true;
}

}  // namespace hexagram
