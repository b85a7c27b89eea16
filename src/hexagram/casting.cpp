/*
 * Casts a reading into a shared ReadingState. Primary flags 1..6 are drawn first, then secondary
 * flags 7..12 are derived from them by the chosen method, and all four trigrams and both indexes
 * are rebuilt from the twelve flags. RunCastCommand sets DoPrimary, DoSecondary and HavePrimary
 * before CastReading reads them, so a secondary-only cast reuses primary flags left by an earlier
 * cast or pick. Every draw advances the one RandomSource, which is seeded once per cast after the
 * side steps.
 */
#include "hexagram/casting.h"

#include <cctype>
#include <string>

#include "hexagram/tables.h"
#include "platform/text.h"

namespace hexagram {
namespace {

constexpr double kMillisecondsPerDay = 86400000.0;

// Fills two adjacent trigram slots from the flags: slot t reads flags 3(t-1)+1 to 3(t-1)+3. So t=1
// reads 1..3, t=2 reads 4..6, t=3 reads 7..9 and t=4 reads 10..12.
void RecomputeTrigramPair(ReadingState& state, int firstTrigram) {
  for (int t = firstTrigram; t <= firstTrigram + 1; ++t) {
    const int bottomLine = 3 * (t - 1) + 1;
    const Trigram trigram =
        TrigramFromLines(state.Lines[bottomLine], state.Lines[bottomLine + 1], state.Lines[bottomLine + 2]);
    state.Trigrams[t] = trigram.index;
    state.TrigramNames[t] = trigram.name;
  }
}

// Touches only slots 3 and 4 and SecondaryIndex, so the redraw loop leaves the primary half as it
// is.
void RecomputeSecondary(ReadingState& state) {
  RecomputeTrigramPair(state, 3);
  state.SecondaryIndex = HexagramIndex(state.Trigrams[3], state.Trigrams[4]);
}

bool DrawCoinLine(bool primaryYang, int line, RandomSource& random) {
  static constexpr std::array<std::uint32_t, 6> kRanges{3, 9, 18, 21, 24, 27};
  return random.Next(kRanges[line - 1]) % 3 == (primaryYang ? 1u : 0u);
}

bool DrawYarrowLine(bool primaryYang, int line, RandomSource& random) {
  const std::uint32_t a = 16u * static_cast<std::uint32_t>(line + 1);
  const std::uint32_t r = random.Next(16u * a) + 1u;
  if (primaryYang) return r / a <= 6;  // changes to yin when r div a > 6
  return r % a != 1;                   // stays yin only when r mod a = 1
}

bool DrawModernLine(int line, RandomSource& random) {
  static constexpr std::array<std::uint32_t, 6> kRanges{14, 16, 18, 20, 22, 24};
  return random.Next(kRanges[line - 1]) % 2 == 0;
}

}  // namespace

CastingMethod CastingMethodFromText(std::string_view text) {
  const std::string upper = platform::UpperAscii(text);
  if (upper == "COIN") return CastingMethod::Coin;
  if (upper == "YARROW") return CastingMethod::Yarrow;
  return CastingMethod::Modern;
}

std::string_view CastingMethodText(CastingMethod method) {
  switch (method) {
    case CastingMethod::Coin:
      return "Coin";
    case CastingMethod::Yarrow:
      return "Yarrow";
    case CastingMethod::Modern:
      break;
  }
  return "Modern";
}

double TimeOfDayFraction(const platform::DateTime& time) {
  // At 06:00:00.000 local time this gives 21600000 / 86400000 = 0.25.
  return static_cast<double>(platform::MillisecondOfDay(time)) / kMillisecondsPerDay;
}

void DrawPrimaryLines(ReadingState& state, RandomSource& random) {
  // Line k draws from 0..2k-1 and is yang on an odd result; each line advances the seed once.
  for (int k = 1; k <= 6; ++k) state.Lines[k] = random.Next(2u * static_cast<std::uint32_t>(k)) % 2 == 1;
}

void DrawSecondaryLines(ReadingState& state, RandomSource& random, CastingMethod method) {
  for (int k = 1; k <= 6; ++k) {
    const bool primaryYang = state.Lines[k];
    bool secondaryYang = false;
    switch (method) {
      case CastingMethod::Coin:
        secondaryYang = DrawCoinLine(primaryYang, k, random);
        break;
      case CastingMethod::Yarrow:
        secondaryYang = DrawYarrowLine(primaryYang, k, random);
        break;
      case CastingMethod::Modern:
        secondaryYang = DrawModernLine(k, random);
        break;
    }
    // Flag k is read before flag k+6 is written, so each secondary flag depends on the primary
    // flag at the same height.
    state.Lines[k + 6] = secondaryYang;
  }
}

void RecomputeHexagrams(ReadingState& state) {
  RecomputeTrigramPair(state, 1);
  state.PrimaryIndex = HexagramIndex(state.Trigrams[1], state.Trigrams[2]);
  // All four slots are rebuilt even for a half cast, so an undrawn half keeps its flags and gets
  // its trigrams recomputed from them.
  RecomputeSecondary(state);
}

void CastReading(CastContext& context) {
  ReadingState& state = context.state;
  const CastOptions& options = context.options;
  const bool fullCast = state.DoPrimary && state.DoSecondary;

  // A full cast has one time, the moment it was asked for: its stamp and
  // everything after it read that, however long the dialogs take.
  if (fullCast) state.CastTime = TimeOfDayFraction(context.clock.NowLocal());
  if (options.InsertDate) context.sideSteps.InsertTimeStamp();
  if (fullCast && options.PromptForQuestion) context.sideSteps.PromptForQuestion();
  if (fullCast && options.CenterBeforeCasting) context.sideSteps.ShowCenteringMessage();

  // Seeding comes after the side steps, so the clock seed is read after any dialogs close, not at
  // CastTime.
  if (context.fixedSeed) {
    context.random.SetSeed(*context.fixedSeed);
  } else {
    context.random.SeedFromClock(context.clock);
  }
  if (state.DoPrimary) DrawPrimaryLines(state, context.random);
  if (state.DoSecondary) DrawSecondaryLines(state, context.random, options.method);
  RecomputeHexagrams(state);

  if (options.NoDuplicateHexes && fullCast) {
    // Only the secondary half is redrawn. The generator is not reseeded, so each pass continues
    // the same sequence.
    while (state.PrimaryIndex == state.SecondaryIndex) {
      DrawSecondaryLines(state, context.random, options.method);
      RecomputeSecondary(state);
    }
  }
}

bool RunCastCommand(CastCommand command, CastContext& context) {
  ReadingState& state = context.state;
  switch (command) {
    case CastCommand::Both:
      state.HavePrimary = true;
      state.DoPrimary = true;
      state.DoSecondary = true;
      break;
    case CastCommand::PrimaryOnly:
      state.HavePrimary = true;
      state.DoPrimary = true;
      state.DoSecondary = false;
      break;
    case CastCommand::SecondaryOnly:
      // HavePrimary is set by the other two commands or by a primary pick; this refusal returns
      // before any flag changes.
      if (!state.HavePrimary) {
        context.sideSteps.RefuseSecondaryCast();
        return false;
      }
      state.DoPrimary = false;
      state.DoSecondary = true;
      break;
  }
  CastReading(context);
  return true;
}

}  // namespace hexagram
