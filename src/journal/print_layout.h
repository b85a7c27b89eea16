// The plain-text printing of a journal entry: which font family a screen-only
// family is printed in, and where each piece of each line goes on which page.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace journal {

// The family a screen-only font is printed in ("Fixedsys" in "Courier New",
// "MS Sans Serif" in "Arial" ...); any other family is printed as it is.
// Names compare exactly.
std::string PrinterFontFamily(std::string_view family);

// Sizes in device pixels of the printable area and of the printer font.
struct PrintMetrics {
  int pageWidth = 0;
  int pageHeight = 0;
  int lineHeight = 0;        // the font's height
  int averageCharWidth = 0;  // tab stops are 8 of these apart
};

// A piece of text printed at x, y (top of the line) on page 0, 1, ...
struct PrintedRun {
  int page = 0;
  int x = 0;
  int y = 0;
  std::u32string text;
};

struct PrintLayout {
  int pages = 0;  // no lines: no page
  std::vector<PrintedRun> runs;
};

// Lays the lines out from the top-left corner of the printable area: a
// printed line moves down by the line height plus 2, an empty line by the
// line height; a tab moves to the next multiple of eight average character
// widths; a line too wide goes on on the next printed line, broken after the
// last character that fits; a new page starts when the position has passed
// the page height less twice the line height. `advance` is the printer
// font's width of one character.
PrintLayout LayOutPrint(const std::vector<std::u32string>& lines, const PrintMetrics& metrics,
                        const std::function<int(char32_t)>& advance);

}  // namespace journal
