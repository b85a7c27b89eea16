/*
 * Reduces a registered browser command to its program part and plans the web link's launch from
 * it.
 */
#include "cookie/web_link.h"

namespace cookie {
namespace {

constexpr std::size_t kShortestCommand = 8;

// Only spaces are trimmed; text made only of spaces gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string CutBrowserCommand(std::string_view command) {
  if (command.size() < kShortestCommand) return std::string(command);
  // Positions count from 1, as the rule is stated.
  std::size_t i = command.size();
  // For b.exe "%1" (10 characters), i ends at 6, just after the space; 6 + 5 > 10, so "b.exe "
  // comes back. Without a space, i stops at 2 and the command stays whole.
  do {
    --i;
  } while (!(i < 3 || command[i - 1] == ' '));
  if (i + 5 > command.size()) return std::string(command.substr(0, i));
  return std::string(command);
}

WebLaunch PlanWebLaunch(std::string_view browserCommand) {
  // The default WebLaunch is direct with no program.
  if (browserCommand.size() < kShortestCommand) return {};
  const std::string cut = CutBrowserCommand(browserCommand);
  std::string_view program = Trimmed(cut);
  if (program.size() >= 2 && program.front() == '"' && program.back() == '"') {
    program = program.substr(1, program.size() - 2);
  }
  // Every command of 8 characters or more gives a non-direct launch.
  return {false, std::string(program)};
}

}  // namespace cookie
