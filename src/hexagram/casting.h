// The reading state and the casting engine: primary lines, the three ways of
// deriving the secondary hexagram, and the order of a cast's side steps.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "hexagram/random_source.h"
#include "platform/clock.h"

namespace hexagram {

enum class CastingMethod { Coin, Yarrow, Modern };

// "COIN" and "YARROW" in any case select those methods; anything else is Modern.
CastingMethod CastingMethodFromText(std::string_view text);
std::string_view CastingMethodText(CastingMethod method);  // "Coin", "Yarrow", "Modern"

struct ReadingState {
  // Line flags 1..12 (1..6 primary from the bottom, 7..12 secondary); slot 0 is unused.
  std::array<bool, 13> Lines{};
  // Trigram indexes 1..4: primary lower, primary upper, secondary lower, secondary upper.
  std::array<int, 5> Trigrams{};
  std::array<std::string_view, 5> TrigramNames{};
  int PrimaryIndex = 0;    // 0 until first computed
  int SecondaryIndex = 0;  // 0 until first computed
  bool DoPrimary = false;
  bool DoSecondary = false;
  bool HavePrimary = false;
  double CastTime = 0.0;  // fraction of a day, local time of the last full cast; 0 = none

  bool IsChanging(int line) const { return Lines[line] != Lines[line + 6]; }
};

struct CastOptions {
  CastingMethod method = CastingMethod::Modern;
  bool NoDuplicateHexes = false;
  bool CenterBeforeCasting = false;
  bool PromptForQuestion = false;
  bool InsertDate = false;
};

// What a cast asks of the window around it.
class CastSideSteps {
 public:
  virtual ~CastSideSteps() = default;
  virtual void InsertTimeStamp() = 0;       // the stamp text goes into the journal
  virtual void PromptForQuestion() = 0;     // heading, question dialog, paste of the question
  virtual void ShowCenteringMessage() = 0;  // modal, OK only
  virtual void RefuseSecondaryCast() = 0;   // secondary asked for before any primary
  virtual void WarnNoCastTime() = 0;        // a stamp was asked for before any full cast
};

struct CastContext {
  ReadingState& state;
  RandomSource& random;
  const platform::Clock& clock;
  CastSideSteps& sideSteps;
  CastOptions options;
  std::optional<std::uint32_t> fixedSeed;  // replaces the clock seed (diagnostics)
};

enum class CastCommand { Both, PrimaryOnly, SecondaryOnly };

// Sets the command's flags and casts. False when the command was refused
// (a secondary-only cast before any primary); the state is then untouched.
bool RunCastCommand(CastCommand command, CastContext& context);

// The cast proper for the halves chosen by DoPrimary and DoSecondary.
void CastReading(CastContext& context);

void DrawPrimaryLines(ReadingState& state, RandomSource& random);
void DrawSecondaryLines(ReadingState& state, RandomSource& random, CastingMethod method);

// Trigrams, trigram names and both indexes from the twelve line flags.
void RecomputeHexagrams(ReadingState& state);

// Local time of day as a fraction of a day, millisecond resolution.
double TimeOfDayFraction(const platform::DateTime& time);

}  // namespace hexagram
