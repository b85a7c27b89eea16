// Trigram and hexagram tables: line figures, the internal numbering and the
// King Wen sequence. Pure constant data; no state.
#pragma once

#include <array>
#include <string_view>

namespace hexagram {

// Lines are numbered 1..6 from the bottom; true is a solid (yang) line.
using HexagramLines = std::array<bool, 6>;  // [0] is line 1

struct Trigram {
  int index;              // 0..7 in the order Chien, Li, Tui, Sun, Ken, Kan, Chen, Kun
  std::string_view name;  // "Chien", "Li", ...
};

inline constexpr int kTrigramCount = 8;
inline constexpr int kHexagramCount = 64;

Trigram TrigramFromLines(bool bottom, bool middle, bool top);
std::string_view TrigramName(int trigramIndex);

// The three flags (bottom, middle, top) of a trigram.
std::array<bool, 3> LinesOfTrigram(int trigramIndex);

// Internal index 1..64 = 8 x lower + upper + 1.
int HexagramIndex(int lowerTrigram, int upperTrigram);
int LowerTrigramOf(int internalIndex);
int UpperTrigramOf(int internalIndex);
HexagramLines LinesOfHexagram(int internalIndex);

int KingWenFromInternal(int internalIndex);
int InternalFromKingWen(int kingWen);

// Ruling lines as a bit set: bit (k - 1) set when line k rules the hexagram.
unsigned RulingLineMask(int internalIndex);
bool IsRulingLine(int internalIndex, int line);

}  // namespace hexagram
