// The text source of one hexagram's help topics (resources/help/hexagrams/NN.txt):
// plain ASCII, sections headed by a line in square brackets, in a fixed
// order, paragraphs separated by blank lines, "#" lines ignored.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace help_topics {

// Paragraphs of one section, each joined into a single line.
using Paragraphs = std::vector<std::string>;

struct HexagramText {
  Paragraphs judgment;
  Paragraphs image;
  Paragraphs commentary;
  std::array<Paragraphs, 6> lines;     // [0] is line 1
  std::array<Paragraphs, 6> changing;  // what line k means when it changes
};

// What is wrong with a source, and where: `line` counts from 1.
struct SourceError {
  std::string file;
  int line = 0;
  std::string message;

  std::string Text() const;  // "file:line: message"
};

// The section names in the order a source must give them.
const std::vector<std::string>& SectionNames();

// `file` names the source in error messages only.
std::variant<HexagramText, SourceError> ParseHexagramSource(std::string_view text, const std::string& file);

}  // namespace help_topics
