// The HTML of the generated help topics: one topic per hexagram, numbered
// 3900 + King Wen number and shown in the main help window, and one per line,
// numbered 64000 + 10 x internal index + line and shown in the "linesec"
// window. The figure, names, trigrams and every number come from the hexagram
// tables and the string table; the texts from the hexagram's source. The
// pages are plain ASCII: anything else is written as a character reference.
// Topic numbers are the ones the program opens (reading/help_links.h).
#pragma once

#include <string>
#include <string_view>

#include "help-topics/hexagram_source.h"
#include "hexagram/string_table.h"

namespace help_topics {

// "Nine at the beginning", "Six in the third place", "Nine at the top".
std::string LinePlaceName(bool solid, int line);

// Escapes &, <, > and " and writes every character beyond ASCII of the
// UTF-8 text as a numeric character reference. Throws std::invalid_argument
// for text that is not UTF-8.
std::string EscapeHtml(std::string_view utf8);

// Both throw std::invalid_argument when the string table lacks the
// hexagram's name or theme.
std::string HexagramTopicHtml(int internalIndex, const HexagramText& text, const hexagram::StringTable& strings);
std::string LineTopicHtml(int internalIndex, int line, const HexagramText& text,
                          const hexagram::StringTable& strings);

}  // namespace help_topics
