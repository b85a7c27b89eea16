// The help viewer's reading of what it is asked to do: jump macros such as
// JC(`quillon.hlp>linesec',64023), the list of help windows a help file
// defines, links between topics, and where a named help file lives.
// Standard library only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace help {

// The name of the help viewer's main window; secondary windows have names
// of their own ("linesec", "gloss").
inline constexpr std::string_view kMainHelpWindow = "main";

// One jump: topic `context` of help file `file` (empty: the current help
// file) in window `window` (empty: the main window).
struct HelpJump {
  std::string file;
  std::string window;
  int context = 0;

  bool operator==(const HelpJump&) const = default;
};

struct HelpMacroError {
  std::string message;
};

// Reads JC(`file>window',n), also spelled JumpContext, with either quote
// pair (`...' or "...") and blanks between the parts. Anything else is an
// error that says what was wrong.
std::variant<HelpJump, HelpMacroError> ParseHelpMacro(std::string_view macro);

// A link inside a topic: "43001", "43001.htm", or "gloss:91993" for a topic
// shown in another window. Returns nothing for a link of any other form.
std::optional<HelpJump> ParseTopicLink(std::string_view href);

// The member of the help file that holds a topic: "<context>.htm".
std::string TopicMemberName(int context);

// The help file a jump opens. An empty file part means the current help
// file. A bare file name (no drive or directory) is the current help file
// when the names agree, letter case aside, and otherwise a file in
// `programDir`; a name with a directory part is used as given.
std::string ResolveHelpFile(std::string_view jumpFile, std::string_view currentFile, std::string_view programDir);

// Title and client size of one help window.
struct HelpWindowDefinition {
  std::string title;
  int width = 0;
  int height = 0;

  bool operator==(const HelpWindowDefinition&) const = default;
};

using HelpWindowDefinitions = std::map<std::string, HelpWindowDefinition, std::less<>>;

// The window list of a help file, one window a line, fields separated by
// "|": name|title|width|height. Blank lines and lines starting with "#" are
// skipped; names are kept in lower case. A malformed line is an error
// naming its line number.
std::variant<HelpWindowDefinitions, HelpMacroError> ParseHelpWindows(std::string_view text);

// Looks a window up by name without regard to letter case.
const HelpWindowDefinition* FindHelpWindow(const HelpWindowDefinitions& windows, std::string_view name);

}  // namespace help
