// A label with raised lettering: a dark shadow below right, a light edge
// above left and the face colour on top.
#pragma once

#include <QColor>
#include <QWidget>

namespace widgets {

class LabelEffect : public QWidget {
 public:
  explicit LabelEffect(QWidget* parent = nullptr);

  void SetCaption(const QString& caption);
  const QString& Caption() const { return caption_; }
  void SetColours(QColor face, QColor highlight, QColor shadow);
  void SetDepth(int pixels);
  // 0: written across; 90: written upwards, bottom to top.
  void SetAngle(int degrees);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  QColor face_{128, 128, 0};
  QColor highlight_{255, 255, 0};
  QColor shadow_{64, 48, 0};
  int depth_ = 3;
  int angle_ = 0;
};

}  // namespace widgets
