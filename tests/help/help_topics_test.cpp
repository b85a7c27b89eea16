// The help file as built: the topics the program opens are there, in windows
// the file defines, every link inside a topic leads somewhere, no topic is
// empty or unfinished, and the generated hexagram and line topics show the
// right hexagram. Every topic passes the check the viewer makes before it
// shows one, and the search finds a hexagram by its theme.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "archive/reader.h"
#include "help/help_links.h"
#include "help/help_macro.h"
#include "help/help_search.h"
#include "help/help_topic_gate.h"

namespace help {
namespace {

const std::string kHelpFile = std::string(QUILLON_BINARY_DIR) + "/bin/quillon.hlp";

std::string Member(const std::string& name) {
  std::vector<std::uint8_t> bytes;
  archive::LoadArchiveMember(kHelpFile, name, bytes);
  return std::string(bytes.begin(), bytes.end());
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The text a reader sees: tags dropped, blanks collapsed.
std::string VisibleText(const std::string& html) {
  const std::string text = std::regex_replace(html, std::regex("<[^>]*>"), " ");
  return std::regex_replace(text, std::regex("\\s+"), " ");
}

bool IsGenerated(int context) { return (context >= 3901 && context <= 3964) || (context >= 64011 && context <= 64646); }

class HelpTopicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& entry : archive::ListArchive(kHelpFile)) {
      const auto link = ParseTopicLink(entry.fileName);
      if (link) topics.insert(link->context);
    }
    const auto parsed = ParseHelpWindows(Member("windows.txt"));
    ASSERT_TRUE(std::holds_alternative<HelpWindowDefinitions>(parsed));
    windows = std::get<HelpWindowDefinitions>(parsed);
  }

  std::set<int> topics;
  HelpWindowDefinitions windows;
};

TEST_F(HelpTopicsTest, HoldsEveryTopicTheProgramOpensInAWindowItDefines) {
  using namespace topic;
  for (const char* window : {"main", "linesec", "gloss"}) EXPECT_NE(FindHelpWindow(windows, window), nullptr) << window;
  std::set<int> opened = {kContents,    kTutorial,       kCharts,     kGlossary, kQuestionPrompt, kSeventhLine,
                          kOptions,     kJournalBrowser, kBookShelf,  kBook1,    kBook2,          kBook3};
  for (int trigram = 0; trigram < 8; ++trigram) opened.insert(help::TrigramTopic(trigram));
  for (int internal = 1; internal <= 64; ++internal) {
    opened.insert(help::PictogramTopic(internal));
    for (int line = 1; line <= 6; ++line) opened.insert(help::LineTopic(internal, line));
  }
  for (int context : opened) EXPECT_TRUE(topics.count(context)) << "topic " << context;
}

TEST_F(HelpTopicsTest, EveryLinkLeadsToATopicAWindowOrAPlaceOnThePage) {
  const std::regex href("href=\"([^\"]*)\"");
  for (int topic : topics) {
    const std::string html = Member(TopicMemberName(topic));
    for (std::sregex_iterator it(html.begin(), html.end(), href), end; it != end; ++it) {
      const std::string target = (*it)[1];
      SCOPED_TRACE("topic " + std::to_string(topic) + " link " + target);
      if (target.rfind('#', 0) == 0) {
        EXPECT_NE(html.find("name=\"" + target.substr(1) + "\""), std::string::npos);
        continue;
      }
      const auto link = ParseTopicLink(target);
      ASSERT_TRUE(link);
      if (!link->window.empty()) {
        EXPECT_NE(FindHelpWindow(windows, link->window), nullptr);
      }
      EXPECT_TRUE(topics.count(link->context));
    }
  }
}

TEST_F(HelpTopicsTest, NoTopicIsEmptyOrUnfinished) {
  const std::regex title("<title>[^<]*[A-Za-z][^<]*</title>");
  for (int topic : topics) {
    SCOPED_TRACE("topic " + std::to_string(topic));
    const std::string html = Member(TopicMemberName(topic));
    EXPECT_TRUE(std::regex_search(html, title));
    EXPECT_GE(VisibleText(html).size(), 100u);
    const std::string lower = Lower(VisibleText(html));
    for (const char* unfinished : {"todo", "placeholder", "lorem", "xxx"})
      EXPECT_EQ(lower.find(unfinished), std::string::npos) << unfinished;
    if (IsGenerated(topic)) {
      EXPECT_TRUE(std::all_of(html.begin(), html.end(), [](unsigned char c) { return c < 0x80; }))
          << "beyond ASCII";
    }
  }
}

// The figure of a hexagram topic, top line first: '1' solid, '0' broken,
// and which of its lines (top first) are drawn as ruling lines.
struct Figure {
  std::string lines;
  std::string ruling;
};

Figure FigureOf(const std::string& html) {
  std::smatch tt;
  EXPECT_TRUE(std::regex_search(html, tt, std::regex("<tt>(.*?)</tt>")));
  const std::string solid = "&#x2501;&#x2501;&#x2501;&#x2501;&#x2501;&#x2501;&#x2501;";
  const std::string broken = "&#x2501;&#x2501;&#x2501;&nbsp;&#x2501;&#x2501;&#x2501;";
  Figure figure;
  std::string rows = std::regex_replace(tt[1].str(), std::regex("^<font size=\"[^\"]*\">|</font>$"), "");
  for (std::size_t start = 0;;) {
    const auto end = rows.find("<br>", start);
    std::string row = rows.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const bool ruling = row.rfind("<font color=", 0) == 0;
    row = std::regex_replace(row, std::regex("<[^>]*>"), "");
    figure.lines += row == solid ? '1' : row == broken ? '0' : '?';
    figure.ruling += ruling ? '1' : '0';
    if (end == std::string::npos) break;
    start = end + 4;
  }
  return figure;
}

// Expectations worked out from the traditional sequence. Ta Yu (14) is fire
// (solid, broken, solid) over heaven, ruled by its fifth line; the picture of
// internal hexagram 2 opens it. Modesty (15) is earth over mountain, ruled by
// its third line; line 6 of internal 40 is its top line, broken, and when it
// alone changes the top trigram becomes the mountain: mountain doubled, 52.
TEST_F(HelpTopicsTest, HexagramAndLineTopicsShowTheirHexagram) {
  struct Case {
    int context;
    const char* figure;  // top line first; empty for a line topic
    const char* ruling;
    std::vector<std::string> shown;  // in this order
  };
  const Case cases[] = {
      {3914, "101111", "010000",
       {"14. Ta Yu", "Fire over Heaven", "href=\"linesec:43001\">Li</a> above",
        "href=\"linesec:43000\">Chien</a> below",
        "The judgment", "The image", "linesec:64021", "linesec:64022", "linesec:64023", "linesec:64024",
        "linesec:64025", "linesec:64026", "href=\"3913\"", "href=\"3915\""}},
      {3915, "000100", "000100", {"15. ", "Earth over Mountain", "linesec:43007", "linesec:43004", "linesec:64401"}},
      {64406, "", "", {"Line 6 of hexagram 15", "Six at the top", "When this line changes", "main:3952", "main:3915"}},
      {64011, "", "", {"Line 1 of hexagram 1", "Nine at the beginning", "main:3944", "main:3901", "href=\"64012\""}},
      {3901, "111111", "010000", {"1. ", "Heaven over Heaven", "linesec:64011", "href=\"3902\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("topic " + std::to_string(c.context));
    ASSERT_TRUE(topics.count(c.context));
    const std::string html = Member(TopicMemberName(c.context));
    if (*c.figure != '\0') {
      const Figure figure = FigureOf(html);
      EXPECT_EQ(figure.lines, c.figure);
      EXPECT_EQ(figure.ruling, c.ruling);
    }
    std::size_t at = 0;
    for (const auto& text : c.shown) {
      const auto found = html.find(text, at);
      EXPECT_NE(found, std::string::npos) << "missing or out of order: " << text;
      if (found != std::string::npos) at = found + text.size();
    }
  }
  // The first hexagram has no previous, the last no next.
  EXPECT_EQ(Member("3901.htm").find("href=\"3900\""), std::string::npos);
  EXPECT_EQ(Member("3964.htm").find("href=\"3965\""), std::string::npos);
}

// The limits of the check stand far above what the topics need: each topic
// would pass limits a tenth as large (a fifth for tables in tables).
TEST_F(HelpTopicsTest, EveryTopicPassesTheViewersCheckWithRoomToSpare) {
  const TopicLimits limits;
  TopicLimits tight;
  tight.maxBytes = limits.maxBytes / 10;
  tight.maxNesting = limits.maxNesting / 10;
  tight.maxTableNesting = limits.maxTableNesting / 5;
  tight.maxTableWork = limits.maxTableWork / 10;
  for (int topic : topics) {
    const TopicCheck check = CheckTopic(Member(TopicMemberName(topic)), tight);
    EXPECT_TRUE(check.Passed()) << "topic " << topic << ": problem " << static_cast<int>(check.problem) << " at byte "
                                << check.offset;
  }
}

// Modesty is the theme of hexagram 15, Khien (strings 5140, quillon-themes.txt).
TEST_F(HelpTopicsTest, SearchFindsAHexagramByItsThemeFirst) {
  HelpSearchIndex index;
  for (int topic : topics) index.AddTopic(topic, Member(TopicMemberName(topic)));
  const auto results = index.Search("modesty");
  ASSERT_GT(results.size(), 1u);
  EXPECT_EQ(results[0].context, 3915);
  EXPECT_EQ(results[0].title, "15. Khien: Modesty");
  for (std::size_t i = 1; i < results.size(); ++i) {
    SCOPED_TRACE("result " + std::to_string(i) + ": " + results[i].title);
    EXPECT_EQ(results[i].wordsInTitle, 0);  // no other title names it
    if (i > 1) {
      EXPECT_LE(results[i].hits, results[i - 1].hits);
    }
    EXPECT_GE(results[i].hits, 1);
  }
}

TEST_F(HelpTopicsTest, ChartsOpenEveryHexagramUnderItsOwnNumber) {
  const std::string html = Member(TopicMemberName(help::topic::kCharts));
  const std::regex link("<a href=\"39(\\d\\d)\">(\\d+)</a>");
  std::set<int> linked;
  for (std::sregex_iterator it(html.begin(), html.end(), link), end; it != end; ++it) {
    EXPECT_EQ(std::stoi((*it)[1]), std::stoi((*it)[2])) << (*it)[0];
    linked.insert(std::stoi((*it)[1]));
  }
  EXPECT_EQ(linked.size(), 64u);
  EXPECT_EQ(*linked.begin(), 1);
  EXPECT_EQ(*linked.rbegin(), 64);
}

}  // namespace
}  // namespace help
