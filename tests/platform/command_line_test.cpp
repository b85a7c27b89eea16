/*
 * Feeds argument lists to ReadWindowedCommandLine with string streams standing in for standard
 * output and error, and checks the action it returns, the start of what it printed and the whole
 * error text. Each case gets fresh streams, so no output carries over from one case to the next.
 * The exit codes mapped from two of the actions are checked last.
 */
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const platform::ProgramInfo kInfo{"quillon", "1.0.0", "Cast a reading."};

TEST(CommandLineTest, HelpVersionWindowSystemAndUnknownOptions) {
  using platform::CommandLineAction;
  // The tail shared by every unknown-option error: the quote closing the option name, then the
  // usage line.
  const std::string unknown = "'; usage: quillon [--help] [--version]\n";
  struct Case {
    std::vector<std::string> args;
    CommandLineAction action;
    std::string outStart;  // what the output begins with
    std::string err;
  };
  // Help wins even after an unknown option, while an unknown option after a file name ends in a
  // usage exit; "-reverse" passes through, but "-reverse=1" and "-h" are refused.
  const Case cases[] = {
      {{}, CommandLineAction::Run, "", ""},
      {{"--version"}, CommandLineAction::ExitOk, "quillon 1.0.0\n", ""},
      {{"--bogus", "--help"}, CommandLineAction::ExitOk, "usage: quillon [--help] [--version]\n\nCast a reading.", ""},
      // the window system's own options, with their values, pass through
      {{"-platform", "offscreen", "--style=fusion", "-reverse", "-geometry", "--bogus"}, CommandLineAction::Run, "",
       ""},
      {{"file.txt", "-"}, CommandLineAction::Run, "", ""},
      {{"file.txt", "--bogus"}, CommandLineAction::ExitUsage, "", "quillon: unknown option '--bogus" + unknown},
      {{"-reverse=1"}, CommandLineAction::ExitUsage, "", "quillon: unknown option '-reverse=1" + unknown},
      {{"-h"}, CommandLineAction::ExitUsage, "", "quillon: unknown option '-h" + unknown},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    // Labels failures with the last argument, or "(none)" for the empty list.
    SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.back());
    EXPECT_EQ(platform::ReadWindowedCommandLine(c.args, kInfo, out, err), c.action);
    // Only the start of the output is compared, so the help text after the description can change
    // without breaking the test.
    EXPECT_EQ(out.str().substr(0, c.outStart.size()), c.outStart);
    EXPECT_EQ(err.str(), c.err);
  }
  EXPECT_EQ(platform::ExitCodeOf(CommandLineAction::ExitUsage), 2);
  EXPECT_EQ(platform::ExitCodeOf(CommandLineAction::ExitOk), 0);
}

}  // namespace
