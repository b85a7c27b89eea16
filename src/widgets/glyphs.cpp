/*
 * Loads button pictures from the compiled-in resources, turns their key-coloured pixels fully
 * transparent, and builds icons from them and from each program's PNG files.
 */
#include "widgets/glyphs.h"

#include <QColor>
#include <QImage>

#include "widgets/transparent_bitmap.h"

namespace widgets {
namespace {

constexpr QRgb kKey = 0xFFFF00FF;  // magenta

QImage KeyedTransparent(QImage image) {
  image = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Forcing the alpha bits on compares only the colour, so a key pixel matches whatever alpha
      // the conversion gave it; it becomes fully transparent black.
      if ((line[x] | 0xFF000000) == kKey) line[x] = 0;
    }
  }
  return image;
}

}  // namespace

QPixmap Glyph(const QString& name) {
  // ResourcePicture returns a null image when the file is missing or not a readable BMP, and that
  // yields a null pixmap and so a null icon.
  const QImage picture = ResourcePicture(":/buttons/" + name + ".bmp");
  return picture.isNull() ? QPixmap() : QPixmap::fromImage(KeyedTransparent(picture));
}

QIcon GlyphIcon(const QString& name) {
  const QPixmap pixmap = Glyph(name);
  return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

QIcon ProgramIcon(const QString& program) {
  QIcon icon;
  // One file per size, named program-side.png.
  for (int side : {16, 32, 48, 128}) icon.addFile(QString(":/icons/%1-%2.png").arg(program).arg(side));
  return icon;
}

}  // namespace widgets
