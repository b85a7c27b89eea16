/*
 * Maps hexagram lines, trigrams and pictograms to help context numbers, and builds the macro
 * strings the help viewer runs to show a context in the main, line or reading window.
 */
#include "help/help_links.h"

#include "hexagram/tables.h"
#include "platform/text.h"

namespace help {

int LineTopic(int internalIndex, int line) { return 64000 + 10 * internalIndex + line; }

int TrigramTopic(int trigramIndex) { return 43000 + trigramIndex; }

int PictogramTopic(int internalIndex) {
  // Index 0 maps to 3900 itself; any other index adds the number that KingWenFromInternal returns.
  return 3900 + (internalIndex == 0 ? 0 : hexagram::KingWenFromInternal(internalIndex));
}

std::string LineWindowMacro(std::string_view helpFile, int context) {
  // Only the bare file name is placed in this macro, while GlossaryMacro uses helpFile as given.
  // Context 64053 gives JC(`name>linesec',64053).
  return "JC(`" + std::string(platform::BareFileName(helpFile)) + ">linesec'," + std::to_string(context) + ")";
}

// The file part is left empty.
std::string MainWindowMacro(int context) { return "JC(`'," + std::to_string(context) + ")"; }

std::string GlossaryMacro(std::string_view helpFile) {
  return "JC(`" + std::string(helpFile) + ">gloss'," + std::to_string(topic::kGlossary) + ")";
}

void ShowTopicInLineWindow(help::HelpViewer& viewer, const std::string& helpFile, int context) {
  // The line-window macro runs with the main window as its parent; only the glossary uses the
  // reading window.
  viewer.RunMacro(help::HelpParent::MainWindow, helpFile, LineWindowMacro(helpFile, context));
}

void ShowTopic(help::HelpViewer& viewer, const std::string& helpFile, int context) {
  viewer.RunMacro(help::HelpParent::MainWindow, helpFile, MainWindowMacro(context));
}

void ShowGlossary(help::HelpViewer& viewer, const std::string& helpFile) {
  viewer.RunMacro(help::HelpParent::ReadingWindow, helpFile, GlossaryMacro(helpFile));
}

}  // namespace help
