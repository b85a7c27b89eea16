// Picture control that paints one key colour in the colour of its parent, so
// pictures with a plain background look cut out on a window.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <span>

#include "archive/bmp_reader.h"

namespace widgets {

// A decoded picture as an RGB32 image; a null image for an empty picture.
QImage ToQImage(const archive::BmpImage& picture);

// A BMP picture compiled into the program (":/..."), read with our own
// reader; a null image when it is missing or damaged.
QImage ResourcePicture(const QString& path);

// Colour codes of the control hold red in the low byte: 0x00BBGGRR.
constexpr int ColorCode(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

class TTransparentBitmap : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kNoColor = -1;
  static constexpr int kDefaultSide = 32;

  explicit TTransparentBitmap(QWidget* parent = nullptr);

  const QImage& BitMap() const { return bitmap_; }
  // Copies the picture and takes its size; a side of 0 becomes 32.
  void SetBitMap(const QImage& picture);
  // Decodes BMP file bytes into the picture without repainting or resizing;
  // the caller repaints. Throws archive::BmpError and then keeps the old picture.
  void LoadBitMap(std::span<const std::uint8_t> bytes);

  // Key colour as a colour code; any negative value (system colour codes
  // included) means no key colour.
  int TransparentColor() const { return transparent_color_; }
  void SetTransparentColor(int color);

  bool Stretch() const { return stretch_; }
  void SetStretch(bool on);

  // The colour that replaces key-coloured pixels: the background of the parent.
  QColor ControlColor() const;

 signals:
  void Click();
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
  void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint position);
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage KeyedPicture() const;

  QImage bitmap_;
  int transparent_color_ = kNoColor;
  bool stretch_ = false;
  bool left_pressed_ = false;
};

}  // namespace widgets
