// Feeds arbitrary bytes to the reader of a help file's window list: it reads
// a list whose every window has a name in lower case and a size, found again
// by its name in capitals, or it names the line it could not read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "help/help_macro.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = help::ParseHelpWindows(text);
  if (const auto* error = std::get_if<help::HelpMacroError>(&parsed)) {
    if (error->message.rfind("Line ", 0) != 0) std::abort();
    return 0;
  }
  const auto& windows = std::get<help::HelpWindowDefinitions>(parsed);
  for (const auto& [name, window] : windows) {
    if (name.empty() || window.width <= 0 || window.height <= 0) std::abort();
    std::string upper = name;
    for (char& c : upper) {
      if (c >= 'A' && c <= 'Z') std::abort();
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    if (help::FindHelpWindow(windows, upper) != &window) std::abort();
  }
  return 0;
}
