/*
 * Holds constant trigram and hexagram tables and converts between line flags, trigram indexes, the
 * internal 1..64 numbering and King Wen numbers. The internal index is 8 x lower + upper + 1, so
 * division and remainder recover the two trigrams, and a line figure is assembled from two trigram
 * rows. Lookups by index use std::array::at, which throws for indexes outside the tables.
 */
#include "hexagram/tables.h"

namespace hexagram {
namespace {

struct TrigramRow {
  std::array<bool, 3> lines;  // bottom, middle, top
  std::string_view name;
};

// A trigram's index is its row number here, so reordering the rows renumbers every trigram and
// every internal hexagram index.
constexpr std::array<TrigramRow, kTrigramCount> kTrigrams{{
    {{true, true, true}, "Chien"},
    {{true, false, true}, "Li"},
    {{true, true, false}, "Tui"},
    {{false, true, true}, "Sun"},
    {{false, false, true}, "Ken"},
    {{false, true, false}, "Kan"},
    {{true, false, false}, "Chen"},
    {{false, false, false}, "Kun"},
}};

// By internal index - 1; rows run by lower trigram, columns by upper trigram.
constexpr std::array<int, kHexagramCount> kKingWenByInternal{
    1,  14, 43, 9,  26, 5,  34, 11,  //
    13, 30, 49, 37, 22, 63, 55, 36,  //
    10, 38, 58, 61, 41, 60, 54, 19,  //
    44, 50, 28, 57, 18, 48, 32, 46,  //
    33, 56, 31, 53, 52, 39, 62, 15,  //
    6,  64, 47, 59, 4,  29, 40, 7,   //
    25, 21, 17, 42, 27, 3,  51, 24,  //
    12, 35, 45, 20, 23, 8,  16, 2,
};

// By King Wen number - 1.
constexpr std::array<int, kHexagramCount> kInternalByKingWen{
    1,  64, 54, 45, 6,  41, 48, 62, 4,  17, 8,  57, 9,  2,  40, 63,
    51, 29, 24, 60, 50, 13, 61, 56, 49, 5,  53, 27, 46, 10, 35, 31,
    33, 7,  58, 16, 12, 18, 38, 47, 21, 52, 3,  25, 59, 32, 43, 30,
    11, 26, 55, 37, 36, 23, 15, 34, 28, 19, 44, 22, 20, 39, 14, 42,
};

// Sets bit (line - 1) for each line; Lines({2, 5}) is 0b10010, which is 18.
constexpr unsigned Lines(std::initializer_list<int> lines) {
  unsigned mask = 0;
  for (int line : lines) mask |= 1u << (line - 1);
  return mask;
}

// By internal index - 1.
constexpr std::array<unsigned, kHexagramCount> kRulingLines{
    Lines({5}),    Lines({5}),    Lines({5}),    Lines({5}),     // 1-4
    Lines({5, 6}), Lines({5}),    Lines({4}),    Lines({2, 5}),  // 5-8
    Lines({2, 5}), Lines({2, 5}), Lines({5}),    Lines({2, 5}),  // 9-12
    Lines({2, 6}), Lines({2}),    Lines({5}),    Lines({2, 5}),  // 13-16
    Lines({5}),    Lines({2, 5}), Lines({5}),    Lines({5}),     // 17-20
    Lines({5}),    Lines({5}),    Lines({5}),    Lines({1, 2}),  // 21-24
    Lines({2, 5}), Lines({5, 6}), Lines({2, 4}), Lines({5}),     // 25-28
    Lines({5}),    Lines({5}),    Lines({2}),    Lines({5}),     // 29-32
    Lines({5}),    Lines({5}),    Lines({4, 5}), Lines({2, 5}),  // 33-36
    Lines({6}),    Lines({5}),    Lines({2, 5}), Lines({3}),     // 37-40
    Lines({5}),    Lines({6}),    Lines({2, 5}), Lines({5}),     // 41-44
    Lines({2, 5}), Lines({5}),    Lines({2, 5}), Lines({2, 5}),  // 45-48
    Lines({1, 5}), Lines({5}),    Lines({1, 5}), Lines({2, 5}),  // 49-52
    Lines({5, 6}), Lines({1, 5}), Lines({1}),    Lines({1}),     // 53-56
    Lines({2, 5}), Lines({5}),    Lines({4, 5}), Lines({5, 6}),  // 57-60
    Lines({6}),    Lines({5}),    Lines({4}),    Lines({2}),     // 61-64
};

}  // namespace

Trigram TrigramFromLines(bool bottom, bool middle, bool top) {
  // A linear search for the row whose three flags all match; that row's position is the returned
  // index.
  for (int i = 0; i < kTrigramCount; ++i) {
    const auto& row = kTrigrams[i];
    if (row.lines[0] == bottom && row.lines[1] == middle && row.lines[2] == top) {
      return {i, row.name};
    }
  }
  return {7, kTrigrams[7].name};  // unreachable: the table covers all eight figures
}

std::string_view TrigramName(int trigramIndex) { return kTrigrams.at(trigramIndex).name; }

std::array<bool, 3> LinesOfTrigram(int trigramIndex) { return kTrigrams.at(trigramIndex).lines; }

// Lower 0 and upper 0 give 1; lower 7 and upper 7 give 64.
int HexagramIndex(int lowerTrigram, int upperTrigram) { return 8 * lowerTrigram + upperTrigram + 1; }

// Inverse of HexagramIndex: index 10 gives lower (9 / 8) = 1 and upper (9 % 8) = 1.
int LowerTrigramOf(int internalIndex) { return (internalIndex - 1) / 8; }

int UpperTrigramOf(int internalIndex) { return (internalIndex - 1) % 8; }

HexagramLines LinesOfHexagram(int internalIndex) {
  const auto lower = LinesOfTrigram(LowerTrigramOf(internalIndex));
  const auto upper = LinesOfTrigram(UpperTrigramOf(internalIndex));
  return {lower[0], lower[1], lower[2], upper[0], upper[1], upper[2]};
}

// Valid for 1..64; any other value makes at() throw std::out_of_range.
int KingWenFromInternal(int internalIndex) { return kKingWenByInternal.at(internalIndex - 1); }

int InternalFromKingWen(int kingWen) { return kInternalByKingWen.at(kingWen - 1); }

unsigned RulingLineMask(int internalIndex) { return kRulingLines.at(internalIndex - 1); }

bool IsRulingLine(int internalIndex, int line) {
  // The range test comes first, so lines outside 1..6 return false before the mask is read.
  return line >= 1 && line <= 6 && (RulingLineMask(internalIndex) >> (line - 1)) & 1u;
}

}  // namespace hexagram
