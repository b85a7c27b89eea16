/*
 * Draws a centred, word-wrapped caption three times over: stacked shadow copies, a one-pixel
 * highlight, then the face. Each setter schedules a repaint, and the widget ignores the mouse.
 */
#include "widgets/label_effect.h"

#include <QPainter>

namespace widgets {

LabelEffect::LabelEffect(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void LabelEffect::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void LabelEffect::SetColours(QColor face, QColor highlight, QColor shadow) {
  face_ = face;
  highlight_ = highlight;
  shadow_ = shadow;
  update();
}

void LabelEffect::SetDepth(int pixels) {
  depth_ = pixels;
  update();
}

void LabelEffect::SetAngle(int degrees) {
  angle_ = degrees;
  update();
}

void LabelEffect::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font());
  const int flags = Qt::AlignCenter | Qt::TextWordWrap;
  QRect box = rect();
  // At 90 degrees the frame is turned so text runs bottom to top, and the box swaps width and
  // height to fit the turned frame; any other angle draws across.
  if (angle_ == 90) {
    painter.translate(0, height());
    painter.rotate(-90);
    box = QRect(0, 0, height(), width());
  }
  // Insetting by the depth on every side leaves room for the offset shadow copies inside the
  // widget.
  const QRect area = box.adjusted(depth_, depth_, -depth_, -depth_);
  painter.setPen(shadow_);
  // Depth copies, each one pixel further down and right: depth 3 draws at +3, +2 and +1, giving a
  // solid slanted shadow.
  for (int step = depth_; step > 0; --step) painter.drawText(area.translated(step, step), flags, caption_);
  painter.setPen(highlight_);
  painter.drawText(area.translated(-1, -1), flags, caption_);
  painter.setPen(face_);
  painter.drawText(area, flags, caption_);
}

}  // namespace widgets
