// The check every help topic passes before the help window lays it out. A
// topic is markup read from a file, and the text layout behind the help
// window needs time and stack that grow with the nesting of that markup:
// elements nested some thousands deep overflow the stack, and each level of
// tables nested in tables doubles the work, so that twenty levels already
// take seconds. A topic past the limits below is refused before it is laid
// out, and so is markup whose nesting cannot be read with certainty.
//
// The limits stand far above the help file that ships with the program:
// its largest topic is 14 KB, its elements nest at most 8 deep, its tables
// are never nested in one another, and its table work is at most 27,216.
// At the limits a topic is laid out in well under a second.
// Standard library only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace help {

struct TopicLimits {
  std::size_t maxBytes = 512 * 1024;
  // Elements open at one place, counted as the layout counts them: every
  // element but <br>, <hr>, <img> and <meta> is open until its end tag, or
  // until the end tag of an element around it.
  int maxNesting = 200;
  // Tables inside tables.
  int maxTableNesting = 8;
  // The work of laying out tables: each byte inside a table counts twice,
  // inside a table in a table four times, and so on.
  std::uint64_t maxTableWork = 500'000;
};

enum class TopicProblem {
  None,
  TooLarge,
  NotUtf8,
  // Markup whose tags cannot be told apart with certainty: a "<" that starts
  // no tag, a tag name followed by something other than a blank, "/" or ">",
  // a quote that is not an attribute value, a "<" or ">" inside a quoted
  // value, a tag that never ends.
  Malformed,
  NestedTooDeep,
  TablesNestedTooDeep,
  TooMuchInTables,
};

struct TopicCheck {
  TopicProblem problem = TopicProblem::None;
  std::size_t bytes = 0;
  // Measured up to where the check stopped: the whole topic when it passed.
  int nesting = 0;       // deepest nesting of elements
  int tableNesting = 0;  // deepest nesting of tables
  std::uint64_t tableWork = 0;
  std::size_t offset = 0;  // where the problem was found

  bool Passed() const { return problem == TopicProblem::None; }
};

TopicCheck CheckTopic(std::string_view topic, const TopicLimits& limits = {});

}  // namespace help
