/*
 * Paints the gradient as steps_ horizontal bands, each a solid colour mixed linearly between the
 * start and end colours; each setter schedules a repaint, and mouse events pass through the
 * widget.
 */
#include "widgets/fountain_fill.h"

#include <QPainter>
#include <algorithm>

namespace widgets {

FountainFill::FountainFill(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void FountainFill::SetColours(QColor start, QColor end) {
  start_ = start;
  end_ = end;
  update();
}

void FountainFill::SetSteps(int steps) {
  steps_ = std::max(1, steps);
  update();
}

void FountainFill::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // With one step the divisor stays 1 instead of 0, and the single band takes the start colour;
  // with 64 steps band 63 gets exactly the end colour.
  const int last = std::max(1, steps_ - 1);
  const auto mix = [last](int from, int to, int step) { return from + (to - from) * step / last; };
  for (int step = 0; step < steps_; ++step) {
    // Both edges come from the same formula, so the bands meet without gaps and cover every row
    // even when the height is not a multiple of the step count: 100 rows in 64 steps gives bands
    // of 1 or 2 rows.
    const int top = height() * step / steps_;
    const int bottom = height() * (step + 1) / steps_;
    const QColor band(mix(start_.red(), end_.red(), step), mix(start_.green(), end_.green(), step),
                      mix(start_.blue(), end_.blue(), step));
    painter.fillRect(0, top, width(), bottom - top, band);
  }
}

}  // namespace widgets
