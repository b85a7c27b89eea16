// quillon-tool: diagnostics and scripting for the suite's pure modules.
#include <cstdio>
#include <iostream>
#include <map>

#include "commands.h"

namespace {

constexpr const char* kUsage =
    "usage: quillon-tool cast [--method coin|yarrow|modern] [--seed N] [--no-duplicates]\n"
    "       quillon-tool archive list ARCHIVE | archive cat ARCHIVE NAME\n"
    "       quillon-tool compress --method non|rle|lzh IN OUT\n"
    "       quillon-tool expand IN OUT\n";

}  // namespace

int UsageError(const std::string& message) {
  std::cerr << "quillon-tool: " << message << "\n" << kUsage;
  return 2;
}

int main(int argc, char** argv) {
  const std::map<std::string, int (*)(const Arguments&)> commands{
      {"cast", RunCastCommand},
      {"archive", RunArchiveCommand},
      {"compress", RunCompressCommand},
      {"expand", RunExpandCommand},
  };
  if (argc < 2) return UsageError("no command given");
  const auto command = commands.find(argv[1]);
  if (command == commands.end()) return UsageError(std::string("unknown command '") + argv[1] + "'");
  return command->second(Arguments(argv + 2, argv + argc));
}
