// An invisible area that reports clicks: the hotspots laid over drawn lines.
#pragma once

#include <QWidget>

namespace widgets {

class ClickArea : public QWidget {
  Q_OBJECT

 public:
  explicit ClickArea(QWidget* parent = nullptr);

 signals:
  void Click();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace widgets
