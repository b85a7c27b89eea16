/*
 * Parses what the help viewer is asked to do: a JC or JumpContext macro into a HelpJump, a topic
 * link into a jump, and a name|title|width|height list into a map of windows. It also names topic
 * members and resolves which help file a jump opens. ParseHelpMacro reads through MacroCursor,
 * which consumes a string_view from the left and skips blanks before most tokens, so its steps
 * must run in macro order. Window names are lowered both when stored and when looked up.
 */
#include "help/help_macro.h"
#include "platform/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace help {
namespace {

bool SameName(std::string_view a, std::string_view b) { return platform::EqualIgnoringAsciiCase(a, b); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A context number: decimal digits only, within int.
std::optional<int> ParseContext(std::string_view text) {
  // Digits are checked first, so signs, blanks and empty text are refused; a digit run too large
  // for int makes from_chars report an error, which also yields nothing.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Walks a macro from left to right.
class MacroCursor {
 public:
  explicit MacroCursor(std::string_view text) : rest_(text) {}

  void SkipBlanks() {
    while (!rest_.empty() && IsBlank(rest_.front())) rest_.remove_prefix(1);
  }
  bool Take(char c) {
    SkipBlanks();
    if (rest_.empty() || rest_.front() != c) return false;
    rest_.remove_prefix(1);
    return true;
  }
  std::string_view TakeWord() {
    SkipBlanks();
    std::size_t length = 0;
    while (length < rest_.size() && std::isalpha(static_cast<unsigned char>(rest_[length]))) ++length;
    return Cut(length);
  }
  // The text of a `...' or "..." string, without its quotes.
  std::optional<std::string_view> TakeQuoted() {
    SkipBlanks();
    if (rest_.empty() || (rest_.front() != '`' && rest_.front() != '"')) return std::nullopt;
    // A backquoted string ends at the first apostrophe and a double-quoted one at the next double
    // quote; there is no escape, so the closing character cannot occur inside.
    const char close = rest_.front() == '`' ? '\'' : '"';
    const auto end = rest_.find(close, 1);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view inside = rest_.substr(1, end - 1);
    rest_.remove_prefix(end + 1);
    return inside;
  }
  // Skips no blanks and leaves the delimiter in place for the caller to Take; with no delimiter
  // the whole rest is consumed.
  std::string_view TakeUntil(char c) {
    const auto end = rest_.find(c);
    return Cut(end == std::string_view::npos ? rest_.size() : end);
  }
  bool AtEnd() {
    SkipBlanks();
    return rest_.empty();
  }

 private:
  std::string_view Cut(std::size_t length) {
    const std::string_view part = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return part;
  }

  std::string_view rest_;
};

HelpMacroError MacroError(std::string_view macro, std::string_view why) {
  return {"The help command " + std::string(macro) + " cannot be carried out: " + std::string(why) + "."};
}

bool HasDirectoryPart(std::string_view file) { return file.find_first_of(":\\/") != std::string_view::npos; }


}  // namespace

std::variant<HelpJump, HelpMacroError> ParseHelpMacro(std::string_view macro) {
  MacroCursor cursor(macro);
  const std::string name = platform::LowerAscii(cursor.TakeWord());
  if (name != "jc" && name != "jumpcontext") return MacroError(macro, "only jumps to a topic are understood");
  if (!cursor.Take('(')) return MacroError(macro, "\"(\" is missing");
  const auto target = cursor.TakeQuoted();
  if (!target) return MacroError(macro, "the file and window are not quoted");
  if (!cursor.Take(',')) return MacroError(macro, "\",\" is missing");
  cursor.SkipBlanks();
  // The number is all the text before the first ")", trimmed, so "JC(`',  42 )" gives 42.
  const auto context = ParseContext(Trim(cursor.TakeUntil(')')));
  if (!context) return MacroError(macro, "the topic number is not a number");
  if (!cursor.Take(')') || !cursor.AtEnd()) return MacroError(macro, "\")\" is missing or text follows it");

  HelpJump jump;
  jump.context = *context;
  // For JC(`quillon.hlp>linesec',64023) this gives file "quillon.hlp" and window "linesec";
  // without ">" the whole quoted text is the file, and the empty window means the main one.
  const auto split = target->find('>');
  jump.file = std::string(Trim(target->substr(0, split)));
  if (split != std::string_view::npos) jump.window = platform::LowerAscii(Trim(target->substr(split + 1)));
  if (split != std::string_view::npos && jump.window.empty())
    return MacroError(macro, "the window name after \">\" is empty");
  return jump;
}

std::optional<HelpJump> ParseTopicLink(std::string_view href) {
  HelpJump jump;
  // Text before the first colon is the window, lowered: "gloss:91993" gives window "gloss" and
  // context 91993, while ":5" is refused.
  const auto colon = href.find(':');
  if (colon != std::string_view::npos) {
    jump.window = platform::LowerAscii(href.substr(0, colon));
    if (jump.window.empty()) return std::nullopt;
    href.remove_prefix(colon + 1);
  }
  // The suffix is matched regardless of case and only after at least one character, so "43001.HTM"
  // gives 43001.
  if (href.size() > 4 && SameName(href.substr(href.size() - 4), ".htm")) href.remove_suffix(4);
  const auto context = ParseContext(href);
  if (!context) return std::nullopt;
  jump.context = *context;
  return jump;
}

std::string TopicMemberName(int context) { return std::to_string(context) + ".htm"; }

std::string ResolveHelpFile(std::string_view jumpFile, std::string_view currentFile, std::string_view programDir) {
  std::string_view file = jumpFile.empty() ? currentFile : jumpFile;
  // A bare name that matches the current file's bare name reuses the full current path. Otherwise
  // "other.hlp" with programDir "/prog" becomes "/prog/other.hlp", and no second "/" is added when
  // programDir already ends in one.
  if (!jumpFile.empty() && !HasDirectoryPart(jumpFile) && SameName(jumpFile, platform::BareFileName(currentFile)))
    file = currentFile;
  if (HasDirectoryPart(file) || programDir.empty()) return std::string(file);
  std::string path(programDir);
  if (path.back() != '/') path += '/';
  return path + std::string(file);
}

std::variant<HelpWindowDefinitions, HelpMacroError> ParseHelpWindows(std::string_view text) {
  HelpWindowDefinitions windows;
  int lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;

    std::string_view fields[4];
    std::string_view rest = line;
    int count = 0;
    // For "gloss|Glossary|400|300" the fourth field has no bar after it, so the break adds the
    // increment the loop skips, giving count 4 and an empty rest; a fifth field leaves rest
    // non-empty and the line fails.
    for (; count < 4 && !rest.empty(); ++count) {
      const auto bar = rest.find('|');
      fields[count] = Trim(rest.substr(0, bar));
      rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
      if (bar == std::string_view::npos) {
        ++count;
        break;
      }
    }
    const auto width = ParseContext(fields[2]);
    const auto height = ParseContext(fields[3]);
    if (count != 4 || !rest.empty() || fields[0].empty() || !width || !height || *width == 0 || *height == 0)
      return HelpMacroError{"Line " + std::to_string(lineNumber) +
                            " of the help window list is not name|title|width|height."};
    // A later line with the same name, in any letter case, replaces the earlier one.
    windows[platform::LowerAscii(fields[0])] = {std::string(fields[1]), *width, *height};
  }
  return windows;
}

const HelpWindowDefinition* FindHelpWindow(const HelpWindowDefinitions& windows, std::string_view name) {
  const auto found = windows.find(platform::LowerAscii(name));
  return found == windows.end() ? nullptr : &found->second;
}

}  // namespace help
