/*
 * Tests CheckTopic, the gate a topic passes before the viewer lays it out. It refuses topics that
 * are too large, not UTF-8, tagged uncertainly, nested too deep, with tables nested too deep, or
 * with too much text in tables. Alongside the problem, it reports the measured nesting, table
 * nesting, size and table work. The first test probes the TopicLimits defaults at their edges, and
 * the last test lowers them.
 */
#include "help/help_topic_gate.h"

#include <gtest/gtest.h>

#include <string>

namespace help {
namespace {

std::string Repeat(std::string_view part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

// Opens depth times, puts inside in the middle, then closes depth times, so the nesting is exactly
// depth levels per repeated element.
std::string Nested(std::string_view open, std::string_view close, int depth, std::string_view inside = "x") {
  return Repeat(open, depth) + std::string(inside) + Repeat(close, depth);
}

// Tables in tables, `branch` cells to a row, `depth` levels.
std::string TableTree(int depth, int branch) {
  // TableTree(d, b) holds b to the power d leaf texts, d tables deep. TableTree(4, 12) holds 20736
  // leaves, and TableTree(3, 4) holds 64; both stay within the depth limit of 8.
  if (depth == 0) return "x";
  std::string cells;
  for (int i = 0; i < branch; ++i) cells += "<td>" + TableTree(depth - 1, branch) + "</td>";
  return "<table border=\"1\"><tr>" + cells + "</tr></table>";
}

TEST(HelpTopicGateTest, RefusesTopicsPastTheLimitsAndPassesThoseWithin) {
  struct Case {
    const char* what;
    std::string topic;
    TopicProblem problem;
  };
  // The defaults show at their edges: 8 nested tables pass and 9 fail, 200 open elements pass and
  // 201 fail, and 512 KB passes while one byte more fails. Tag names ignore case, and an end tag
  // closes everything it holds. An end tag with no open match closes nothing, so its div stays
  // open, and void elements never open a level.
  const Case cases[] = {
      {"5,000 tables, never closed", Repeat("<table><tr><td>", 5000), TopicProblem::TablesNestedTooDeep},
      {"2,000 tables, never closed", Repeat("<table><tr><td>", 2000), TopicProblem::TablesNestedTooDeep},
      {"8 tables in tables", Nested("<table><tr><td>", "</td></tr></table>", 8), TopicProblem::None},
      {"9 tables in tables", Nested("<table><tr><td>", "</td></tr></table>", 9), TopicProblem::TablesNestedTooDeep},
      {"tables written in capitals", Repeat("<TABLE><Tr><td>", 9), TopicProblem::TablesNestedTooDeep},
      {"a table after a table", Repeat("<table><tr><td>x</td></tr></table>", 500), TopicProblem::None},
      {"200 elements deep", Nested("<div>", "</div>", 200), TopicProblem::None},
      {"201 elements deep", Nested("<div>", "</div>", 201), TopicProblem::NestedTooDeep},
      {"list in list", Repeat("<ul><li>", 101), TopicProblem::NestedTooDeep},
      {"end tags that close nothing", Repeat("<div></table></b>", 201), TopicProblem::NestedTooDeep},
      {"an end tag closes what it holds", Repeat("<b><i><u>x</b>", 5000), TopicProblem::None},
      {"empty elements", Repeat("<br><hr><img src=\"a.bmp\"><meta name=\"a\">", 5000), TopicProblem::None},
      {"a big tree of small tables", TableTree(4, 12), TopicProblem::TooMuchInTables},
      {"a small tree of tables", TableTree(3, 4), TopicProblem::None},
      {"512 KB", std::string(512 * 1024, 'a'), TopicProblem::None},
      {"a byte more", std::string(512 * 1024 + 1, 'a'), TopicProblem::TooLarge},
  };
  for (const Case& c : cases) {
    const TopicCheck check = CheckTopic(c.topic);
    EXPECT_EQ(check.problem, c.problem) << c.what;
  }
}

TEST(HelpTopicGateTest, MeasuresTheNestingTheLayoutWillSee) {
  struct Case {
    std::string topic;
    int nesting;
    int tableNesting;
  };
  // nesting is the deepest stack of open elements, and tableNesting is the deepest stack of
  // tables. A p does not close an earlier p, and a stray end tag is ignored.
  const Case cases[] = {
      {"<html><body><table><tr><td><b>x</b><br></td></tr></table></body></html>", 6, 1},
      {"<p>one<p>two<p>three", 3, 0},  // unclosed elements count as open
      {"<table><tr><td><table><tr><td>x</table></table><table>", 6, 2},
      {"<b>x</b></b></b><b>y", 1, 0},
      {"no markup at all", 0, 0},
  };
  for (const Case& c : cases) {
    const TopicCheck check = CheckTopic(c.topic);
    EXPECT_TRUE(check.Passed()) << c.topic;
    EXPECT_EQ(check.nesting, c.nesting) << c.topic;
    EXPECT_EQ(check.tableNesting, c.tableNesting) << c.topic;
    EXPECT_EQ(check.bytes, c.topic.size());
  }
}

// Where tags cannot be told apart with certainty, nesting cannot be measured;
// such markup is refused, markup as topics write it is not.
TEST(HelpTopicGateTest, RefusesMarkupWhoseTagsAreUncertain) {
  // Refused cases include a blank after '<', a hyphen in a name, '<' or '>' inside a quoted value,
  // stray quotes, unclosed tags, quotes or comments, markup inside a comment, processing
  // instructions, attributes on an end tag, a trailing '<', and a name starting with a digit.
  const char* refused[] = {
      "a <table> b < table> c",   "<table-x></table-x>",       "</ table>",
      "<a title=\"x>y\">",        "<a title=\"<table>\">",      "<a title=x\"y\">",
      "<a \"title\">",            "<a title=\"x>",              "<a href=\"1\"",
      "<b <i>x</i></b>",          "<!-- <table> -->",           "<!-- never closed",
      "<?xml version=\"1.0\"?>",  "</b x>",                     "x <",
      "<1>",
  };
  for (const char* topic : refused) EXPECT_EQ(CheckTopic(topic).problem, TopicProblem::Malformed) << topic;

  // Accepted cases include either quote style, blanks around '=' and before '>', self-closing
  // slashes, plain comments, a DOCTYPE, unquoted and valueless attributes, and names in any case.
  const char* accepted[] = {
      "<a href=\"43001\">Li</a>",
      "<a href='43001'>Li</a>",
      "<a href = \"43001\" >Li</a >",
      "<br/><hr />",
      "<!-- a note -->x",
      "<!DOCTYPE html><html></html>",
      "a > b &lt; c &amp; d",
      "<font color=#800000>x</font>",
      "<td width=100 nowrap>",
      "<H2>Title</h2>",
  };
  for (const char* topic : accepted) EXPECT_TRUE(CheckTopic(topic).Passed()) << topic;
}

TEST(HelpTopicGateTest, RefusesBytesThatAreNotUtf8) {
  struct Case {
    std::string topic;
    std::size_t offset;
  };
  // The offset is the first byte of the bad sequence: an overlong form, an encoded surrogate, a
  // lead byte beyond the Unicode range, a cut-off sequence, or a lone continuation byte.
  const Case refused[] = {
      {"ab\xC0\xBC", 2},          // "<" written in two bytes
      {"\xED\xA0\x80", 0},        // a surrogate
      {"x\xF5\x80\x80\x80", 1},   // past U+10FFFF
      {"caf\xC3", 3},             // cut short
      {"\x80", 0},
  };
  for (const Case& c : refused) {
    const TopicCheck check = CheckTopic(c.topic);
    EXPECT_EQ(check.problem, TopicProblem::NotUtf8) << c.offset;
    EXPECT_EQ(check.offset, c.offset);
  }
  EXPECT_TRUE(CheckTopic("caf\xC3\xA9 \xE2\x94\x81 \xF0\x9F\x98\x80").Passed());
}

TEST(HelpTopicGateTest, TextInsideTablesWeighsTwiceForEachLevel) {
  TopicLimits limits;
  // Text weighs twice per enclosing table. With the limit lowered to 4000, 1000 bytes in one table
  // weigh about 2000 and pass. 2000 bytes in one table, or 1000 bytes two tables deep, weigh about
  // 4000 and fail. 3000 bytes outside any table pass.
  limits.maxTableWork = 4000;
  const std::string text(1000, 'a');
  struct Case {
    std::string topic;
    bool passes;
  };
  const Case cases[] = {
      {text + text + text, true},
      {"<table><tr><td>" + text + "</td></tr></table>", true},
      {"<table><tr><td>" + text + text + "</td></tr></table>", false},
      {"<table><tr><td><table><tr><td>" + text + "</td></tr></table></td></tr></table>", false},
  };
  for (const Case& c : cases) {
    const TopicCheck check = CheckTopic(c.topic, limits);
    EXPECT_EQ(check.Passed(), c.passes) << c.topic.size() << " bytes, work " << check.tableWork;
    if (!c.passes) {
      EXPECT_EQ(check.problem, TopicProblem::TooMuchInTables);
    }
  }
}

}  // namespace
}  // namespace help
