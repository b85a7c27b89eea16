// quillon-tool: diagnostics and scripting for the suite's pure modules.
#include <cstdio>
#include <charconv>
#include <iostream>
#include <map>

#include "commands.h"

namespace {

constexpr const char* kUsage =
    "usage: quillon-tool cast [--method coin|yarrow|modern] [--seed N] [--no-duplicates]\n"
    "       quillon-tool cookie [--seed N]\n"
    "       quillon-tool archive list ARCHIVE | archive cat ARCHIVE NAME [OUT]\n"
    "       quillon-tool compress --method non|rle|lzh IN OUT\n"
    "       quillon-tool expand IN OUT\n";

}  // namespace

// Status 2 is the code for bad usage, so callers can tell it from a failed command, which returns
// 1.
int UsageError(const std::string& message) {
  std::cerr << "quillon-tool: " << message << "\n" << kUsage;
  return 2;
}

// from_chars takes no sign, so "-1" fails, and "4294967296" fails as out of range. The end check
// rejects trailing text such as "12x".
std::optional<std::uint32_t> ParseSeed(const std::string& text) {
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Every CR is dropped, including one that is not followed by LF.
std::string WithLfLineEnds(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != '\r') out += c;
  }
  return out;
}

int main(int argc, char** argv) {
  const std::map<std::string, int (*)(const Arguments&)> commands{
      {"cast", RunCastCommand},
      {"cookie", RunCookieCommand},
      {"archive", RunArchiveCommand},
      {"compress", RunCompressCommand},
      {"expand", RunExpandCommand},
  };
  if (argc < 2) return UsageError("no command given");
  const std::string first = argv[1];
  if (first == "--help") {
    std::cout << kUsage << "\nSee quillon-tool(1) for the commands and their options.\n";
    return 0;
  }
  if (first == "--version") {
    std::cout << "quillon-tool " << QUILLON_VERSION << "\n";
    return 0;
  }
  // A lone "-" is not treated as an option: it falls through to the command lookup and is reported
  // as an unknown command.
  if (first.size() > 1 && first.front() == '-') return UsageError("unknown option '" + first + "'");
  const auto command = commands.find(argv[1]);
  if (command == commands.end()) return UsageError(std::string("unknown command '") + argv[1] + "'");
  // Whatever a command did not handle still ends in one line and status 1.
  try {
    // The command gets only the arguments after its name, so argv[2] becomes its args[0].
    return command->second(Arguments(argv + 2, argv + argc));
  } catch (const std::bad_alloc&) {
    std::cerr << "quillon-tool: out of memory\n";
  } catch (const std::exception& error) {
    std::cerr << "quillon-tool: " << error.what() << "\n";
  }
  // This line is reached only after a caught exception has been reported.
  return 1;
}
