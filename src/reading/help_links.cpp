#include "reading/help_links.h"

#include "hexagram/tables.h"

namespace reading {

int LineTopic(int internalIndex, int line) { return 64000 + 10 * internalIndex + line; }

int TrigramTopic(int trigramIndex) { return 43000 + trigramIndex; }

int PictogramTopic(int internalIndex) {
  return 3900 + (internalIndex == 0 ? 0 : hexagram::KingWenFromInternal(internalIndex));
}

std::string_view BareHelpFileName(std::string_view helpFile) {
  const auto cut = helpFile.find_last_of(":\\/");
  return cut == std::string_view::npos ? helpFile : helpFile.substr(cut + 1);
}

std::string LineWindowMacro(std::string_view helpFile, int context) {
  return "JC(`" + std::string(BareHelpFileName(helpFile)) + ">linesec'," + std::to_string(context) + ")";
}

std::string MainWindowMacro(int context) { return "JC(`'," + std::to_string(context) + ")"; }

std::string GlossaryMacro(std::string_view helpFile) {
  return "JC(`" + std::string(helpFile) + ">gloss'," + std::to_string(topic::kGlossary) + ")";
}

void ShowTopicInLineWindow(platform::HelpViewer& viewer, const std::string& helpFile, int context) {
  viewer.RunMacro(platform::HelpParent::MainWindow, helpFile, LineWindowMacro(helpFile, context));
}

void ShowTopic(platform::HelpViewer& viewer, const std::string& helpFile, int context) {
  viewer.RunMacro(platform::HelpParent::MainWindow, helpFile, MainWindowMacro(context));
}

void ShowGlossary(platform::HelpViewer& viewer, const std::string& helpFile) {
  viewer.RunMacro(platform::HelpParent::ReadingWindow, helpFile, GlossaryMacro(helpFile));
}

}  // namespace reading
