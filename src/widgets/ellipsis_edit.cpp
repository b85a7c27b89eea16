#include "widgets/ellipsis_edit.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

namespace widgets {

EllipsisEdit::EllipsisEdit(QWidget* parent) : QLineEdit(parent), button_(new QToolButton(this)) {
  button_->setObjectName("EllipsisButton");
  button_->setText("...");
  button_->setCursor(Qt::ArrowCursor);
  // The edit keeps the keyboard focus; the button is for the mouse.
  button_->setFocusPolicy(Qt::NoFocus);
  connect(button_, &QToolButton::clicked, this, &EllipsisEdit::ElipsisClick);
  PlaceButton();
}

void EllipsisEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  PlaceButton();
}

// A square as tall as the inside of the frame, flush with its right edge.
void EllipsisEdit::PlaceButton() {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
  const int side = qMax(1, height() - 2 * frame);
  button_->setGeometry(width() - frame - side, frame, side, side);
  setTextMargins(0, 0, side, 0);
}

}  // namespace widgets
