// quillon-tool cast: one full cast on a fresh reading state, then the lines
// and the overview as the reading window would paste it.
#include <iostream>
#include <optional>

#include "commands.h"
#include "hexagram/casting.h"
#include "hexagram/reading_texts.h"
#include "quillon_strings.h"

namespace {

using namespace hexagram;

// A full cast from the command line has no window, so no side step runs.
class NoSideSteps final : public CastSideSteps {
 public:
  // Each override is empty, so the full cast skips the time stamp, the question prompt, the
  // centering message, the refusal and the missing-cast-time warning, and none of them writes
  // anything.
  void InsertTimeStamp() override {}
  void PromptForQuestion() override {}
  void ShowCenteringMessage() override {}
  void RefuseSecondaryCast() override {}
  void WarnNoCastTime() override {}
};

// Only the exact lowercase words match: "Coin" or an empty value gives nullopt, which the caller
// reports as a usage error.
std::optional<CastingMethod> ParseMethod(const std::string& text) {
  if (text == "coin") return CastingMethod::Coin;
  if (text == "yarrow") return CastingMethod::Yarrow;
  if (text == "modern") return CastingMethod::Modern;
  return std::nullopt;
}

}  // namespace

int RunCastCommand(const Arguments& args) {
  CastOptions options;
  std::optional<std::uint32_t> seed;
  // Options may come in any order; a repeated --method or --seed replaces the earlier value.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--no-duplicates") {
      options.NoDuplicateHexes = true;
    } else if (arg == "--method" || arg == "--seed") {
      // An option given as the last argument has no value, so "cast --seed" ends with status 2.
      if (i + 1 == args.size()) return UsageError(arg + " needs a value");
      const std::string& value = args[++i];
      if (arg == "--method") {
        const auto method = ParseMethod(value);
        if (!method) return UsageError("unknown method '" + value + "' (coin, yarrow or modern)");
        options.method = *method;
      } else {
        // Without --seed the seed stays empty when it goes into the cast context.
        seed = ParseSeed(value);
        if (!seed) return UsageError("--seed takes a decimal number 0..4294967295, not '" + value + "'");
      }
    } else {
      return UsageError("unknown option '" + arg + "'");
    }
  }

  ReadingState state;
  RandomSource random;
  platform::SystemClock clock;
  NoSideSteps sideSteps;
  CastContext context{state, random, clock, sideSteps, options, seed};
  // With a CastCommand as its first argument, this calls the two-argument overload brought in by
  // the using-directive, not this function.
  RunCastCommand(CastCommand::Both, context);

  ReadingCaptions captions;
  // The captions must be filled from the finished state before OverviewText reads them.
  RefreshCaptions(captions, state, QuillonStrings());

  std::string lines = "Lines: ";
  // Entries 1 to 12 of the line array become twelve digits, 1 for true and 0 for false; entry 0 is
  // not printed.
  for (int k = 1; k <= 12; ++k) lines += state.Lines[k] ? '1' : '0';
  std::cout << lines << "\n" << WithLfLineEnds(OverviewText(state, captions));
  return std::cout.good() ? 0 : 1;
}
