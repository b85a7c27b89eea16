/*
 * Parses a windowed program's arguments in two passes: the first answers --help or --version
 * wherever they appear, the second rejects any other option the window system does not take.
 * AnswerCommandLine runs this on argv and turns the action into an exit code.
 */
#include "platform/command_line.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <ostream>
#include <string_view>

namespace platform {
namespace {

// The window system's own options (Qt's, as its documentation lists them),
// with one or two leading dashes; those in the first list take a value,
// either as the next argument or after '='.
constexpr std::array<std::string_view, 15> kWindowSystemOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin",      "qmljsdebugger",
    "style",    "stylesheet",         "session",       "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "display",        "geometry",      "title",       "name"};
constexpr std::array<std::string_view, 7> kWindowSystemFlags{"reverse", "widgetcount", "nograb", "dograb",
                                                             "sync",    "testability", "visual"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::string VersionText(const ProgramInfo& info) { return info.name + " " + info.version; }

CommandLineAction ReadWindowedCommandLine(const std::vector<std::string>& args, const ProgramInfo& info,
                                          std::ostream& out, std::ostream& err) {
  const std::string usage = "usage: " + info.name + " [--help] [--version]";
  // So help wins over an unknown option: '--bogus --help' prints help and exits 0.
  for (const auto& arg : args) {
    if (arg == "--help") {
      out << usage << "\n\n"
          << info.summary << "\n\n"
          << "  --help     show this help and exit\n"
          << "  --version  show the version and exit\n\n"
          << "The window system's own options, such as -platform NAME, are accepted too.\n";
      return CommandLineAction::ExitOk;
    }
    if (arg == "--version") {
      out << VersionText(info) << "\n";
      return CommandLineAction::ExitOk;
    }
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (arg.size() < 2 || arg.front() != '-') continue;  // not an option: ignored
    // Both '-style' and '--style' reduce to 'style'; the name ends at the first '='.
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    const auto equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    if (Contains(kWindowSystemOptionsWithValue, name)) {
      // '-style Fusion' skips 'Fusion' as the value, while '-style=Fusion' carries it inline; a
      // value-taking option last on the line just ends the loop.
      if (equals == std::string_view::npos) ++i;  // its value follows
      continue;
    }
    // Flags take no value, so '-reverse=1' is reported as unknown.
    if (equals == std::string_view::npos && Contains(kWindowSystemFlags, name)) continue;
    err << info.name << ": unknown option '" << args[i] << "'; " << usage << "\n";
    return CommandLineAction::ExitUsage;
  }
  return CommandLineAction::Run;
}

std::optional<int> AnswerCommandLine(int argc, char** argv, const ProgramInfo& info) {
  const CommandLineAction action =
      ReadWindowedCommandLine({argv + (argc > 0 ? 1 : 0), argv + argc}, info, std::cout, std::cerr);
  if (action == CommandLineAction::Run) return std::nullopt;
  // ExitOk maps to 0 and ExitUsage to 2.
  return ExitCodeOf(action);
}

}  // namespace platform
