/*
 * Turns BMP bytes, read by archive::ReadBmp, into QImages. TTransparentBitmap shows one such
 * picture at its own size or stretched, paints pixels whose ColorCode equals the transparent
 * colour in its parent's background colour, and reports mouse presses, moves and releases as
 * signals, plus a Click after a left press and release inside.
 */
#include "widgets/transparent_bitmap.h"

#include <QFile>

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <cstring>

namespace widgets {

// An empty image when the file cannot be opened or ReadBmp throws BmpError; other exceptions pass
// through.
QImage ResourcePicture(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  try {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    return ToQImage(archive::ReadBmp({data, static_cast<std::size_t>(bytes.size())}));
  } catch (const archive::BmpError&) {
    return {};
  }
}

// Each 32-bit pixel value is copied unchanged into an RGB32 row, one row at a time through
// scanLine.
QImage ToQImage(const archive::BmpImage& picture) {
  if (picture.Empty()) return {};
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  const auto row_bytes = static_cast<std::size_t>(picture.width) * sizeof(std::uint32_t);
  for (int y = 0; y < picture.height; ++y) {
    std::memcpy(image.scanLine(y), &picture.pixels[static_cast<std::size_t>(y) * picture.width],
                row_bytes);
  }
  return image;
}

TTransparentBitmap::TTransparentBitmap(QWidget* parent) : QWidget(parent) {
  // Every pixel of the rectangle is painted, so nothing behind needs drawing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  resize(kDefaultSide, kDefaultSide);
}

void TTransparentBitmap::SetBitMap(const QImage& picture) {
  // A null picture clears the widget, which then takes the default square size; otherwise it takes
  // the picture's size.
  bitmap_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
  resize(bitmap_.width() > 0 ? bitmap_.width() : kDefaultSide,
         bitmap_.height() > 0 ? bitmap_.height() : kDefaultSide);
  update();
}

void TTransparentBitmap::LoadBitMap(std::span<const std::uint8_t> bytes) {
  // A BmpError from ReadBmp reaches the caller here; the widget takes the picture's size at its
  // next paint when not stretched.
  bitmap_ = ToQImage(archive::ReadBmp(bytes));
}

void TTransparentBitmap::SetTransparentColor(int color) {
  // Unchanged values return early, so repeated setting schedules no repaint.
  if (color == transparent_color_) return;
  transparent_color_ = color;
  update();
}

void TTransparentBitmap::SetStretch(bool on) {
  if (on == stretch_) return;
  stretch_ = on;
  update();
}

QColor TTransparentBitmap::ControlColor() const {
  // The parent's background colour, or the widget's own when it has no parent.
  const QWidget* behind = parentWidget() ? parentWidget() : this;
  return behind->palette().color(behind->backgroundRole());
}

// A copy of the picture with every pixel of exactly the key colour replaced by
// the control colour.
QImage TTransparentBitmap::KeyedPicture() const {
  QImage work = bitmap_;
  const QRgb background = ControlColor().rgb();
  for (int y = 0; y < work.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(work.scanLine(y));
    for (int x = 0; x < work.width(); ++x) {
      // A negative transparent colour skips this copy altogether, since paintEvent only asks for
      // it when the colour is 0 or more.
      const int code = ColorCode(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
      if (code == transparent_color_) row[x] = background;
    }
  }
  return work;
}

void TTransparentBitmap::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // An empty picture leaves a white rectangle.
  if (bitmap_.isNull() || bitmap_.height() <= 0) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  // When not stretched, the widget snaps to the picture's size during painting.
  if (!stretch_ && size() != bitmap_.size()) resize(bitmap_.size());
  const QRect target = stretch_ ? rect() : QRect(QPoint(0, 0), bitmap_.size());
  // Without smooth transformation a stretched picture repeats whole pixels.
  painter.drawImage(target, transparent_color_ >= 0 ? KeyedPicture() : bitmap_);
  // Where the picture does not reach (a size the control could not take),
  // the control colour keeps the rectangle opaque.
  const QRegion uncovered = QRegion(rect()).subtracted(target);
  // Each leftover rectangle is filled, so the opaque-paint promise holds.
  for (const QRect& part : uncovered) painter.fillRect(part, ControlColor());
}

void TTransparentBitmap::changeEvent(QEvent* event) {
  // The parent's colour shows through key-coloured pixels.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) update();
  QWidget::changeEvent(event);
}

void TTransparentBitmap::mousePressEvent(QMouseEvent* event) {
  // Only a left press arms the click, and MouseDown is emitted for every button.
  if (event->button() == Qt::LeftButton) left_pressed_ = true;
  emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TTransparentBitmap::mouseMoveEvent(QMouseEvent* event) {
  emit MouseMove(event->buttons(), event->modifiers(), event->position().toPoint());
}

void TTransparentBitmap::mouseReleaseEvent(QMouseEvent* event) {
  // Press inside, release at (-3, 5) is no click; release inside the rectangle is. MouseUp comes
  // before Click.
  const bool click = event->button() == Qt::LeftButton && left_pressed_ &&
                     rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) left_pressed_ = false;
  emit MouseUp(event->button(), event->modifiers(), event->position().toPoint());
  if (click) emit Click();
}

}  // namespace widgets
