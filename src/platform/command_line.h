// The command-line conventions every program of the suite keeps: --help and
// --version answer and end the program with 0; an unknown option ends it with
// 2 and a one-line usage message.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ProgramInfo {
  std::string name;     // "quillon"
  std::string version;  // "1.0.0"
  std::string summary;  // one sentence on what the program does
};

enum class CommandLineAction { Run, ExitOk, ExitUsage };

inline int ExitCodeOf(CommandLineAction action) { return action == CommandLineAction::ExitUsage ? 2 : 0; }

// Reads a windowed program's arguments (without the program name), before
// the window system starts, so that no display is needed. The window
// system's own options (-platform NAME, -style NAME, -reverse ...) are let
// through for it; arguments that are not options are ignored.
CommandLineAction ReadWindowedCommandLine(const std::vector<std::string>& args, const ProgramInfo& info,
                                          std::ostream& out, std::ostream& err);

std::string VersionText(const ProgramInfo& info);  // "quillon 1.0.0"

// What a windowed program's main() does first: reads its own arguments
// (argv[0] left out) on the standard streams; the exit code when the program
// should end here (--help, --version, an unknown option), nothing when it runs.
std::optional<int> AnswerCommandLine(int argc, char** argv, const ProgramInfo& info);

}  // namespace platform
