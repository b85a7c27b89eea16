// A gradient background: bands of colour from a start colour to an end
// colour, top to bottom, in a fixed number of steps.
#pragma once

#include <QColor>
#include <QWidget>

namespace widgets {

class FountainFill : public QWidget {
 public:
  explicit FountainFill(QWidget* parent = nullptr);

  void SetColours(QColor start, QColor end);
  void SetSteps(int steps);  // at least 1
  int Steps() const { return steps_; }
  QColor StartColour() const { return start_; }
  QColor EndColour() const { return end_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor start_{0, 160, 160};
  QColor end_{0, 64, 64};
  int steps_ = 64;
};

}  // namespace widgets
