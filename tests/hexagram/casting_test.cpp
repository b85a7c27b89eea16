/*
 * Pins down the casting code by driving RunCastCommand through a CastContext that binds one
 * ReadingState, RandomSource, FixedClock, recording side-step hooks and CastOptions. The generator
 * is checked on its own first. Then come whole readings from fixed seeds, line chances per method
 * over many seeds, the no-duplicate rule, the order of side steps, how a cast takes its time, and
 * what partial casts keep. A seed passed to Run is used for the lines, while std::nullopt makes
 * the cast seed itself from the clock.
 */
#include "hexagram/casting.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/fixed_clock.h"

namespace hexagram {
namespace {

using testing_support::FixedClock;

// Logs each hook by a short name in call order, so a test can compare the whole sequence,
// including which hooks were skipped.
class RecordingSideSteps : public CastSideSteps {
 public:
  void InsertTimeStamp() override { calls.push_back("stamp"); }
  void PromptForQuestion() override { calls.push_back("question"); }
  void ShowCenteringMessage() override { calls.push_back("center"); }
  void RefuseSecondaryCast() override { calls.push_back("refuse"); }
  void WarnNoCastTime() override { calls.push_back("warn"); }
  std::vector<std::string> calls;
};

// Reads indices 1 to 12, so the first six characters are the primary lines and the last six the
// secondary; '1' marks a true (solid) line.
std::string LineFlags(const ReadingState& state) {
  std::string flags;
  for (int k = 1; k <= 12; ++k) flags += state.Lines[k] ? '1' : '0';
  return flags;
}

// Keeps the parts alive across runs while each Run builds a fresh CastContext over them, so a
// later partial cast sees what earlier casts left in state.
struct Caster {
  ReadingState state;
  RandomSource random;
  FixedClock clock;
  RecordingSideSteps sideSteps;
  CastOptions options;

  bool Run(CastCommand command, std::optional<std::uint32_t> seed) {
    CastContext context{state, random, clock, sideSteps, options, seed};
    return RunCastCommand(command, context);
  }
};

TEST(RandomSource, AdvancesThenScalesIntoRange) {
  RandomSource random;
  random.SetSeed(0);
  EXPECT_EQ(random.Next(2), 0u);  // seed 1: 1 * 2 >> 32
  EXPECT_EQ(random.Seed(), 1u);
  // From seed 1 the next seed is 1 * 134775813 + 1 = 134775814, and the result is that seed times
  // the range shifted right by 32, which lies in [0, range).
  EXPECT_EQ(random.Next(1000), static_cast<std::uint32_t>((134775814ull * 1000) >> 32));
  random.SetSeed(0xFFFFFFFFu);
  random.Next(10);
  // The product wraps modulo 2^32, so the new seed is its low 32 bits.
  EXPECT_EQ(random.Seed(), static_cast<std::uint32_t>(0xFFFFFFFFull * 134775813ull + 1));
}

TEST(RandomSource, SeedsFromUtcMillisecondOfDay) {
  FixedClock clock;
  clock.utc = {2026, 1, 1, 10, 14, 32, 250};
  // Local time is set to another hour to show that only UTC feeds the seed: 10:14:32.250 gives
  // (614 * 60 + 32) * 1000 + 250 = 36,872,250.
  clock.local = {2026, 1, 1, 3, 0, 0, 0};
  RandomSource random;
  random.SeedFromClock(clock);
  EXPECT_EQ(random.Seed(), ((10u * 60 + 14) * 60 + 32) * 1000 + 250);
}

// Expected lines worked out by hand from the generator and the three methods.
TEST(CastReading, FixedSeedsGiveKnownReadings) {
  // Each case gives the twelve line flags as LineFlags prints them, plus both hexagram indices.
  struct Case {
    std::uint32_t seed;
    CastingMethod method;
    bool noDuplicates;
    const char* lines;
    int primary, secondary;
  };
  // 4294967295 is the largest 32-bit seed and 86399999 the last millisecond of a day, the top of
  // what clock seeding yields.
  const Case cases[] = {
      {0, CastingMethod::Coin, false, "001100100001", 39, 53},
      {0, CastingMethod::Yarrow, false, "001100111111", 39, 1},
      {0, CastingMethod::Modern, false, "001100111100", 39, 7},
      {12345, CastingMethod::Coin, false, "010000001000", 48, 40},
      {12345, CastingMethod::Yarrow, false, "010000111111", 48, 1},
      {12345, CastingMethod::Modern, false, "010000101100", 48, 15},
      {4294967295u, CastingMethod::Yarrow, false, "101100011011", 15, 28},
      {86399999, CastingMethod::Coin, true, "110111000011", 17, 60},
      // Seeds whose first secondary repeats the primary: the rule draws again.
      {22, CastingMethod::Modern, false, "110000110000", 24, 24},
      {22, CastingMethod::Modern, true, "110000110110", 24, 19},
      {70, CastingMethod::Coin, false, "000111000111", 57, 57},
      {70, CastingMethod::Coin, true, "000111000001", 57, 61},
      {4392, CastingMethod::Yarrow, false, "111111111111", 1, 1},
      {4392, CastingMethod::Yarrow, true, "111111110010", 1, 22},
  };
  for (const Case& c : cases) {
    Caster caster;
    caster.options.method = c.method;
    // In each no-duplicate pair the primary half matches the plain case and only the secondary
    // lines differ, so the redraw touches only the secondary half.
    caster.options.NoDuplicateHexes = c.noDuplicates;
    // A fresh Caster per case keeps one case's state from leaking into the next.
    ASSERT_TRUE(caster.Run(CastCommand::Both, c.seed));
    EXPECT_EQ(LineFlags(caster.state), c.lines) << "seed " << c.seed;
    EXPECT_EQ(caster.state.PrimaryIndex, c.primary) << "seed " << c.seed;
    EXPECT_EQ(caster.state.SecondaryIndex, c.secondary) << "seed " << c.seed;
  }
}

TEST(CastReading, TrigramsAndNamesFollowTheLines) {
  Caster caster;
  // Default options give the same lines as the Modern case for this seed in the table above.
  ASSERT_TRUE(caster.Run(CastCommand::Both, 12345));  // 010000 / 101100
  const ReadingState& s = caster.state;
  EXPECT_EQ(s.Trigrams[1], 5);  // broken, solid, broken
  // 7 is the primary's all-broken upper half, 1 the secondary's lower half 101 and 6 its upper
  // half 100.
  EXPECT_EQ(s.Trigrams[2], 7);
  EXPECT_EQ(s.Trigrams[3], 1);
  EXPECT_EQ(s.Trigrams[4], 6);
  EXPECT_EQ(s.TrigramNames[1], "Kan");
  EXPECT_EQ(s.TrigramNames[4], "Chen");
}

// Chances over many casts; the seeds are fixed, so the figures are too.
TEST(CastReading, MethodsShowTheirChances) {
  constexpr int kCasts = 40000;
  for (CastingMethod method : {CastingMethod::Coin, CastingMethod::Yarrow, CastingMethod::Modern}) {
    int yangPrimary[7] = {}, yinPrimary[7] = {}, yangToYang[7] = {}, yinToYang[7] = {};
    int equal = 0;
    std::set<int> primaries;
    Caster caster;
    caster.options.method = method;
    for (int i = 0; i < kCasts; ++i) {
      // The 32-bit product wraps, scattering the 40000 seeds over the whole seed range instead of
      // a short run of small values.
      caster.Run(CastCommand::Both, static_cast<std::uint32_t>(i) * 2654435761u);
      const ReadingState& s = caster.state;
      primaries.insert(s.PrimaryIndex);
      equal += s.PrimaryIndex == s.SecondaryIndex;
      for (int k = 1; k <= 6; ++k) {
        (s.Lines[k] ? yangPrimary : yinPrimary)[k]++;
        if (s.Lines[k + 6]) (s.Lines[k] ? yangToYang : yinToYang)[k]++;
      }
    }
    // Across 40000 casts every one of the 64 primary indices must appear.
    EXPECT_EQ(primaries.size(), 64u);
    for (int k = 1; k <= 6; ++k) {
      // yangStays is the share of solid primary lines still solid in the secondary; yinChanges is
      // the share of broken ones that turn solid.
      const double yangStays = double(yangToYang[k]) / yangPrimary[k];
      const double yinChanges = double(yinToYang[k]) / yinPrimary[k];
      // Every method must give a solid primary line about half the time.
      EXPECT_NEAR(double(yangPrimary[k]) / kCasts, 0.5, 0.02);
      switch (method) {
        case CastingMethod::Coin:
          EXPECT_NEAR(yangStays, 1.0 / 3, 0.02) << "line " << k;
          EXPECT_NEAR(yinChanges, 1.0 / 3, 0.02) << "line " << k;
          break;
        case CastingMethod::Yarrow: {
          // Yarrow chances vary by line: for k = 1, a = 32, so a solid line turns broken with
          // chance 289/512 ≈ 0.564 and a broken line stays broken with chance 1/32 ≈ 0.031.
          const double a = 16.0 * (k + 1);
          EXPECT_NEAR(1 - yangStays, (9 * a + 1) / (16 * a), 0.02) << "line " << k;
          EXPECT_NEAR(1 - yinChanges, 1 / a, 0.01) << "line " << k;
          break;
        }
        // Modern gives each secondary line even odds whatever the primary line was.
        case CastingMethod::Modern:
          EXPECT_NEAR(yangStays, 0.5, 0.02) << "line " << k;
          EXPECT_NEAR(yinChanges, 0.5, 0.02) << "line " << k;
          break;
      }
    }
    if (method == CastingMethod::Modern) {
      // With even odds on every line the secondary matches the primary about once in 64 casts;
      // only Modern is checked for this.
      EXPECT_NEAR(double(equal) / kCasts, 1.0 / 64, 0.004);
    }
  }
}

TEST(CastReading, NoDuplicatesHoldsForFullCastsOnly) {
  Caster caster;
  caster.options.NoDuplicateHexes = true;
  // With the rule on, no full cast from these 3000 seeds ends on matching indices.
  for (std::uint32_t seed = 0; seed < 3000; ++seed) {
    caster.Run(CastCommand::Both, seed);
    ASSERT_NE(caster.state.PrimaryIndex, caster.state.SecondaryIndex) << seed;
  }
  bool secondaryOnlyRepeated = false;
  // State carries over from the loop above, so a primary exists and SecondaryOnly is not refused;
  // finding a repeat shows the rule is not applied to partial casts.
  for (std::uint32_t seed = 0; seed < 3000 && !secondaryOnlyRepeated; ++seed) {
    caster.Run(CastCommand::SecondaryOnly, seed);
    secondaryOnlyRepeated = caster.state.PrimaryIndex == caster.state.SecondaryIndex;
  }
  EXPECT_TRUE(secondaryOnlyRepeated);
}

TEST(CastCommands, SideStepsRunInOrderWhenSwitchedOn) {
  Caster caster;
  // Aggregate order: method Modern, the next flag off and the remaining three on.
  caster.options = {CastingMethod::Modern, false, true, true, true};
  caster.Run(CastCommand::Both, 1);
  EXPECT_EQ(caster.sideSteps.calls, (std::vector<std::string>{"stamp", "question", "center"}));

  caster.sideSteps.calls.clear();
  caster.Run(CastCommand::PrimaryOnly, 2);
  caster.Run(CastCommand::SecondaryOnly, 3);
  // Partial casts only stamp, with no question or centering step.
  EXPECT_EQ(caster.sideSteps.calls, (std::vector<std::string>{"stamp", "stamp"}));

  Caster quiet;
  // Default options switch every hook off.
  quiet.Run(CastCommand::Both, 1);
  EXPECT_TRUE(quiet.sideSteps.calls.empty());
}

// One cast has one time: the moment it was asked for, stamped before the
// dialogs and kept after them, while the lines are seeded once they are closed.
TEST(CastCommands, FullCastKeepsTheTimeItWasAskedFor) {
  Caster caster;
  caster.options.InsertDate = true;
  caster.options.CenterBeforeCasting = true;
  // -1 shows InsertTimeStamp was never called.
  double stampedTime = -1;
  struct SlowDialogs : RecordingSideSteps {
    Caster* caster = nullptr;
    double* seen = nullptr;
    // Reading CastTime inside the hook shows it is set before the hooks run.
    void InsertTimeStamp() override { *seen = caster->state.CastTime; }
    void ShowCenteringMessage() override {  // the user takes 34 seconds over it
      caster->clock.local.second += 34;
      caster->clock.utc.second += 34;
    }
  } steps;
  steps.caster = &caster;
  steps.seen = &stampedTime;
  // The expected time is local time at the moment RunCastCommand is entered.
  const double askedAt = TimeOfDayFraction(caster.clock.local);
  CastContext context{caster.state, caster.random, caster.clock, steps, caster.options, std::nullopt};
  RunCastCommand(CastCommand::Both, context);
  EXPECT_DOUBLE_EQ(stampedTime, askedAt);
  EXPECT_DOUBLE_EQ(caster.state.CastTime, askedAt);

  Caster later;  // no dialogs, asked at the moment the first one's dialog closed
  later.clock = caster.clock;
  // Equal lines show the clock seed is read only after the centering hook returned.
  later.Run(CastCommand::Both, std::nullopt);
  EXPECT_EQ(LineFlags(later.state), LineFlags(caster.state));
}

TEST(CastCommands, SecondaryBeforePrimaryIsRefusedAndChangesNothing) {
  Caster caster;
  caster.options.InsertDate = true;
  // With no primary yet, the cast returns false and calls only the refuse hook, not even the
  // stamp, although InsertDate is on.
  EXPECT_FALSE(caster.Run(CastCommand::SecondaryOnly, 9));
  EXPECT_EQ(caster.sideSteps.calls, std::vector<std::string>{"refuse"});
  EXPECT_EQ(LineFlags(caster.state), "000000000000");
  EXPECT_EQ(caster.state.SecondaryIndex, 0);
}

TEST(CastCommands, PartialCastsKeepTheOtherHalfAndTheCastTime) {
  Caster caster;
  caster.Run(CastCommand::PrimaryOnly, 12345);
  EXPECT_EQ(LineFlags(caster.state).substr(6), "000000");
  // An all-broken secondary half has index 64, and a primary-only cast leaves the cast time at 0.
  EXPECT_EQ(caster.state.SecondaryIndex, 64);
  EXPECT_EQ(caster.state.CastTime, 0.0);

  caster.Run(CastCommand::Both, 1);
  const std::string secondary = LineFlags(caster.state).substr(6);
  const int secondaryIndex = caster.state.SecondaryIndex;
  const double castTime = caster.state.CastTime;
  EXPECT_GT(castTime, 0.0);

  // Moving the clock shows partial casts neither restamp CastTime nor touch the other half.
  caster.clock.local.hour = 23;
  caster.Run(CastCommand::PrimaryOnly, 777);
  EXPECT_EQ(LineFlags(caster.state).substr(6), secondary);
  EXPECT_EQ(caster.state.SecondaryIndex, secondaryIndex);
  EXPECT_EQ(caster.state.CastTime, castTime);
  caster.Run(CastCommand::SecondaryOnly, 778);
  EXPECT_EQ(caster.state.CastTime, castTime);
}

TEST(CastingMethodText, DecodesWithoutRegardToCase) {
  EXPECT_EQ(CastingMethodFromText("coin"), CastingMethod::Coin);
  EXPECT_EQ(CastingMethodFromText("YARROW"), CastingMethod::Yarrow);
  // Matching ignores case but needs the whole word; "Coins" and empty text fall back to Modern.
  EXPECT_EQ(CastingMethodFromText("Coins"), CastingMethod::Modern);
  EXPECT_EQ(CastingMethodFromText(""), CastingMethod::Modern);
  for (CastingMethod m : {CastingMethod::Coin, CastingMethod::Yarrow, CastingMethod::Modern}) {
    // Each method's text decodes back to the same method.
    EXPECT_EQ(CastingMethodFromText(CastingMethodText(m)), m);
  }
}

}  // namespace
}  // namespace hexagram
