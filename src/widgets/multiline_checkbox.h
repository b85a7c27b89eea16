// A check box whose caption wraps onto as many lines as its width needs,
// with the box and the text aligned to the top. The whole area is clickable.
#pragma once

#include <QCheckBox>

namespace widgets {

class MultiLineCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit MultiLineCheckBox(const QString& text, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  QRect IndicatorRect() const;
  // Where the caption goes in a box of the given width.
  QRect TextArea(int width) const;
  QRect WrappedTextRect(int width) const;
};

}  // namespace widgets
