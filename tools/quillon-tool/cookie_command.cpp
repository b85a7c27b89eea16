// quillon-tool cookie: one cast of the companion program and the reading text
// it gives, the boxes holding their interpretation paragraphs as shown.
#include <iostream>
#include <optional>

#include "commands.h"
#include "cookie/compressed_resources.h"
#include "cookie/cookie_reading.h"
#include "hexagram/reading_texts.h"
#include "hexagram/tables.h"
#include "nougat_resources.h"
#include "nougat_strings.h"

// Only --seed is accepted, and a repeated --seed replaces the earlier value; with no arguments the
// cast gets an empty seed.
int RunCookieCommand(const Arguments& args) {
  std::optional<std::uint32_t> seed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--seed") return UsageError("unknown option '" + args[i] + "'");
    if (i + 1 == args.size()) return UsageError("--seed needs a value");
    seed = ParseSeed(args[++i]);
    if (!seed) return UsageError("--seed takes a decimal number 0..4294967295, not '" + args[i] + "'");
  }

  cookie::MemoryStream resource;
  // If the interpretation resource cannot be loaded, the command exits with status 1 before any
  // cast is made.
  if (!cookie::LoadCompressedResource(NougatResources(), cookie::kInterpretationsId, "CMPRCD", resource)) {
    std::cerr << "quillon-tool: String resource load error\n";
    return 1;
  }
  const std::vector<std::uint8_t>& bytes = resource.Bytes();
  // The string view reads the resource's bytes, which stay alive until the end of this function.
  const std::vector<std::string> interpretations =
      cookie::InterpretationList(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));

  hexagram::ReadingState cast;
  hexagram::RandomSource random;
  const platform::SystemClock clock;
  cookie::CastFortune(cast, random, clock, seed);

  const hexagram::StringTable& strings = NougatStrings();
  cookie::ReadingTexts texts;
  // The date comes from the same clock the cast used, and the time from the time stored in the
  // cast.
  texts.dateText = hexagram::DateText(clock);
  texts.timeText = hexagram::TimeText(cast.CastTime, hexagram::DefaultLongTime);
  // Names are found by internal index offset from kNameStringBase, but interpretations are found
  // by the King Wen number converted from that index.
  texts.primaryName = strings.Load(hexagram::kNameStringBase + cast.PrimaryIndex);
  texts.primaryText = cookie::Interpretation(interpretations, hexagram::KingWenFromInternal(cast.PrimaryIndex));
  texts.secondaryName = strings.Load(hexagram::kNameStringBase + cast.SecondaryIndex);
  texts.secondaryText = cookie::Interpretation(interpretations, hexagram::KingWenFromInternal(cast.SecondaryIndex));
  std::cout << WithLfLineEnds(cookie::BuildReadingText(cast, texts, strings));
  return std::cout.good() ? 0 : 1;
}
