// Links into the help file: the jump macros handed to the help viewer and
// the context numbers of the program's topics.
#pragma once

#include <string>
#include <string_view>

#include "help/help_viewer.h"

namespace help {

inline constexpr const char* kHelpFileName = "quillon.hlp";

namespace topic {
inline constexpr int kContents = 999;
inline constexpr int kTutorial = 24900;
inline constexpr int kCharts = 46893;
inline constexpr int kGlossary = 91993;
inline constexpr int kQuestionPrompt = 53834;
inline constexpr int kSeventhLine = 23232;
inline constexpr int kOptions = 24200;
inline constexpr int kJournalBrowser = 73333;
inline constexpr int kBookShelf = 21364;
inline constexpr int kBook1 = 93674;
inline constexpr int kBook2 = 91992;
inline constexpr int kBook3 = 91991;
}  // namespace topic

// Line 1..6 of the hexagram with the given internal index.
int LineTopic(int internalIndex, int line);
// Trigram index 0..7.
int TrigramTopic(int trigramIndex);
// Pictogram topics are numbered by King Wen number; 3900 for index 0.
int PictogramTopic(int internalIndex);

// JC(`quillon.hlp>linesec',n)
std::string LineWindowMacro(std::string_view helpFile, int context);
// JC(`',n)
std::string MainWindowMacro(int context);
// JC(`<help file as registered>>gloss',91993)
std::string GlossaryMacro(std::string_view helpFile);

void ShowTopicInLineWindow(help::HelpViewer& viewer, const std::string& helpFile, int context);
void ShowTopic(help::HelpViewer& viewer, const std::string& helpFile, int context);
void ShowGlossary(help::HelpViewer& viewer, const std::string& helpFile);

}  // namespace help
