/*
 * Tests the full-text help search. ReadTopicText pulls the title and visible body out of topic
 * HTML, and SearchWords splits text into lower-case words. HelpSearchIndex collects topics by
 * context number and ranks those holding every word of a query, so a fault in reading the HTML
 * shows up in the ranking too.
 */
#include "help/help_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace help {
namespace {

TEST(HelpSearchTest, ReadsTheTextATopicShows) {
  struct Case {
    const char* html;
    const char* title;
    const char* body;
  };
  // Without a title element, the first heading becomes the title. Inline tags join text without a
  // space, while block ends add one. Entities are decoded, and unknown, zero or surrogate ones are
  // dropped. Script, style, comments and quoted '>' in attributes vanish, and a lone '<', or an
  // '&' without a semicolon, stays.
  const Case cases[] = {
      {"<html><head><title>Li</title></head><body><h2>Li: fire</h2>\n<p>A &amp; B</p></body></html>", "Li",
       "Li: fire A & B"},
      {"<h3>First  part</h3><p>x</p><h3>Second</h3>", "First part", "First part x Second"},
      {"<p>mo<b>des</b>ty</p><p>and</p><td>more</td>", "", "modesty and more"},
      {"&#x2501;&#9473;&nbsp;&eacute;&bogus;&#0;&#xD800;", "", "\u2501\u2501 \u00E9"},
      {"<script>var a = '<p>';</script><style>p { }</style>text", "", "text"},
      {"a < b &amp c &", "", "a < b &amp c &"},
      {"<!-- <b>hidden</b> --><p title=\"a > b\">shown</p>", "", "shown"},
      {"<TITLE>Upper</TITLE>case", "Upper", "case"},
  };
  for (const Case& c : cases) {
    const TopicText text = ReadTopicText(c.html);
    EXPECT_EQ(text.title, c.title) << c.html;
    EXPECT_EQ(text.body, c.body) << c.html;
  }
}

TEST(HelpSearchTest, WordsAreRunsOfLettersAndDigitsInLowerCase) {
  // Punctuation, dashes and box-drawing characters split words. Letters beyond ASCII are lowered
  // too, and sharp s is kept, while the multiplication sign and a curly apostrophe split.
  EXPECT_EQ(SearchWords("Khien: MODESTY, the 15th--\u2501\u2501 hexagram"),
            (std::vector<std::string>{"khien", "modesty", "the", "15th", "hexagram"}));
  EXPECT_EQ(SearchWords("\u00C9COLE d\u2019\u00E9t\u00E9 \u00D7 Stra\u00DFe"),
            (std::vector<std::string>{"\u00E9cole", "d", "\u00E9t\u00E9", "stra\u00DFe"}));
  EXPECT_TRUE(SearchWords(" ,;!? \u00A0 ").empty());
}

TEST(HelpSearchTest, RanksTitleMatchesFirstThenByHits) {
  HelpSearchIndex index;
  index.AddTopic(10, "<title>Modesty</title><p>Modesty is quiet.</p>");
  index.AddTopic(20, "<title>Other</title><p>modesty, modesty and MODESTY</p>");
  index.AddTopic(30, "<title>Beta</title><p>modest and modesty</p>");
  index.AddTopic(40, "<title>alpha</title><p>Modesty; modesty.</p>");
  index.AddTopic(50, "<title>None</title><p>nothing here</p>");
  index.AddTopic(60, "<title>Charts</title><p>the figures</p>");
  ASSERT_EQ(index.TopicCount(), 6u);

  struct Case {
    const char* query;
    std::vector<SearchResult> results;
  };
  // A result holds context, title, query words found in the title, and hits in the body. Title
  // matches come first, then more hits, then titles compared without regard to case, which is why
  // alpha precedes Beta. A prefix counts, so Modest scores Beta 2 for modest and modesty.
  const Case cases[] = {
      {"modesty", {{10, "Modesty", 1, 1}, {20, "Other", 0, 3}, {40, "alpha", 0, 2}, {30, "Beta", 0, 1}}},
      // A word finds the words it begins; equal hits go by title.
      {"Modest", {{10, "Modesty", 1, 1}, {20, "Other", 0, 3}, {40, "alpha", 0, 2}, {30, "Beta", 0, 2}}},
      {"other MODESTY", {{20, "Other", 1, 3}}},
      {"charts", {{60, "Charts", 1, 0}}},  // in the title alone
      {"modesty nothing", {}},             // every word must be there
      {"xylophone", {}},
      {"", {}},
      {" ,;- ", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(index.Search(c.query), c.results) << c.query;
}

}  // namespace
}  // namespace help
