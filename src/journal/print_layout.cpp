/*
 * Maps screen-only font families to printable ones and lays plain text lines out as positioned
 * runs on pages. LayOutPrint walks each line's characters, measuring them with the caller's
 * advance function. It feeds the local Printer, which keeps the page count and the vertical
 * position in the PrintLayout being filled. Runs are split at tabs and at wrap points.
 */
#include "journal/print_layout.h"

#include <algorithm>
#include <array>
#include <utility>

namespace journal {

std::string PrinterFontFamily(std::string_view family) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kSubstitutes{{
      {"Fixedsys", "Courier New"},
      {"MS Sans Serif", "Arial"},
      {"MS Serif", "Times New Roman"},
      {"Courier", "Courier New"},
      {"Terminal", "Courier New"},
  }};
  for (const auto& [screen, printer] : kSubstitutes) {
    if (family == screen) return std::string(printer);
  }
  return std::string(family);
}

namespace {

class Printer {
 public:
  Printer(const PrintMetrics& metrics, PrintLayout& layout) : metrics_(metrics), layout_(layout) {}

  // A new page is begun only when something is printed on it, so the job
  // never ends with a blank page.
  void BeginLine() {
    // With pageHeight 1000 and lineHeight 50, the limit is 900, so the first line that begins
    // after y passes 900 starts a new page.
    if (layout_.pages == 0 || pageFull_) {
      ++layout_.pages;
      y_ = 0;
      pageFull_ = false;
    }
    x_ = 0;
  }
  void Put(int x, std::u32string text) {
    if (!text.empty()) layout_.runs.push_back({layout_.pages - 1, x, y_, std::move(text)});
  }
  void EndLine(bool empty) {
    y_ += empty ? metrics_.lineHeight : metrics_.lineHeight + 2;
    if (y_ > metrics_.pageHeight - 2 * metrics_.lineHeight) pageFull_ = true;
  }

  int x_ = 0;

 private:
  const PrintMetrics& metrics_;
  PrintLayout& layout_;
  int y_ = 0;
  bool pageFull_ = false;
};

}  // namespace

PrintLayout LayOutPrint(const std::vector<std::u32string>& lines, const PrintMetrics& metrics,
                        const std::function<int(char32_t)>& advance) {
  PrintLayout layout;
  Printer printer(metrics, layout);
  // max keeps the tab width at least 1, so dividing by it is defined when averageCharWidth is 0.
  // With a width of 10, tab stops are 80 apart: a tab at x 35 goes to 80, and one at 80 goes to
  // 160.
  const int tabWidth = std::max(1, 8 * metrics.averageCharWidth);
  for (const std::u32string& line : lines) {
    printer.BeginLine();
    if (line.empty()) {
      printer.EndLine(true);
      continue;
    }
    std::u32string run;
    int runX = 0;
    for (const char32_t c : line) {
      const int next = c == U'\t' ? (printer.x_ / tabWidth + 1) * tabWidth : printer.x_ + advance(c);
      // Requiring x_ > 0 puts a character wider than the page alone on its line, instead of
      // breaking before it and leaving an empty printed line.
      if (next > metrics.pageWidth && printer.x_ > 0) {
        printer.Put(runX, std::move(run));
        printer.EndLine(false);
        printer.BeginLine();
        run.clear();
        runX = 0;
        if (c == U'\t') continue;  // a tab at the break is spent by the break
        printer.x_ = advance(c);
        run += c;
        continue;
      }
      if (c == U'\t') {
        // A tab ends the current run, and the next run starts at the tab stop.
        printer.Put(runX, std::move(run));
        run.clear();
        runX = next;
      } else {
        run += c;
      }
      printer.x_ = next;
    }
    printer.Put(runX, std::move(run));
    printer.EndLine(false);
  }
  return layout;
}

}  // namespace journal
