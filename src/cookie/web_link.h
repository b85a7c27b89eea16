// Opening the makers' web page: how the registered browser command is cut and
// what is started with it.
#pragma once

#include <string>
#include <string_view>

namespace cookie {

// A command of 8 characters or more whose last space (looked for from its
// second-to-last character back to its third) is followed by at most four
// characters, typically a quoted %1 placeholder, is cut just after that
// space, the space kept. Any other command comes back as it is.
std::string CutBrowserCommand(std::string_view command);

// What the web link starts: the program (the cut command, or nothing when the
// address goes to the shell directly) with the address as its argument.
struct WebLaunch {
  bool direct = true;   // hand the address itself to the shell
  std::string program;  // the command to run, without its outer quotes and spaces
};

// A command shorter than 8 characters (none registered included) sends the
// address to the shell directly.
WebLaunch PlanWebLaunch(std::string_view browserCommand);

}  // namespace cookie
