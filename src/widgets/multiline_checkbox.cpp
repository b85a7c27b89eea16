/*
 * Lays out a check box whose caption wraps beside a top-aligned indicator. The same text area and
 * flags serve measuring (heightForWidth, sizeHint) and painting, so the height the layout reserves
 * matches what is drawn.
 */
#include "widgets/multiline_checkbox.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace widgets {
namespace {

// Shared by measuring and painting; the mnemonic flag keeps an ampersand from counting as a
// character.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
// Room for a wrapped caption when the layout asks before any width is known.
constexpr int kPreferredWidth = 200;

}  // namespace

MultiLineCheckBox::MultiLineCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

// The box sits beside the first line of the caption.
QRect MultiLineCheckBox::IndicatorRect() const {
  // The box is centred on the first line's height, or sits at the top when it is taller than a
  // line.
  const int side = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
  const int tall = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
  const int top = qMax(0, (fontMetrics().height() - tall) / 2);
  return {0, top, side, tall};
}

QRect MultiLineCheckBox::TextArea(int width) const {
  const int left = IndicatorRect().width() + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
  // The area starts past the box and the label spacing; its width stays at least 1, and its great
  // height means only the width decides how the caption wraps.
  return {left, 0, qMax(1, width - left), QWIDGETSIZE_MAX / 2};
}

QRect MultiLineCheckBox::WrappedTextRect(int width) const {
  const QRect area = TextArea(width);
  return fontMetrics().boundingRect(area, kTextFlags, text());
}

int MultiLineCheckBox::heightForWidth(int width) const {
  // The taller of box and caption: an indicator 13 high at top 2 has bottom 14, so at least 15
  // rows.
  return qMax(IndicatorRect().bottom() + 1, WrappedTextRect(width).bottom() + 1);
}

QSize MultiLineCheckBox::sizeHint() const { return {kPreferredWidth, heightForWidth(kPreferredWidth)}; }

// Only the box is required, so a layout may squeeze the caption.
QSize MultiLineCheckBox::minimumSizeHint() const { return {IndicatorRect().width(), IndicatorRect().height()}; }

void MultiLineCheckBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);

  QStyleOptionButton box = option;
  box.rect = IndicatorRect();
  style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, this);

  // Clipping to the widget keeps the very tall text area within the painted surface.
  const QRect area = TextArea(width()).intersected(rect());
  style()->drawItemText(&painter, area, kTextFlags, palette(), isEnabled(), text(), QPalette::WindowText);

  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // The focus frame hugs the wrapped caption, one pixel wider on each side and one lower,
    // clipped to the widget.
    focus.rect = WrappedTextRect(width()).adjusted(-1, 0, 1, 1).intersected(rect());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

// Any point in the widget counts, so pressing on the caption toggles the box too.
bool MultiLineCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace widgets
