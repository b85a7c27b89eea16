#include "widgets/glyphs.h"

#include <QColor>
#include <QFile>
#include <QImage>

#include "archive/bmp_reader.h"
#include "widgets/transparent_bitmap.h"

namespace widgets {
namespace {

constexpr QRgb kKey = 0xFFFF00FF;  // magenta

QImage KeyedTransparent(QImage image) {
  image = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if ((line[x] | 0xFF000000) == kKey) line[x] = 0;
    }
  }
  return image;
}

}  // namespace

QPixmap Glyph(const QString& name) {
  QFile file(":/buttons/" + name + ".bmp");
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  try {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const archive::BmpImage picture = archive::ReadBmp({data, static_cast<std::size_t>(bytes.size())});
    return QPixmap::fromImage(KeyedTransparent(ToQImage(picture)));
  } catch (const std::exception&) {
    return {};  // a damaged glyph leaves the button without a picture
  }
}

QIcon GlyphIcon(const QString& name) {
  const QPixmap pixmap = Glyph(name);
  return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

QIcon ProgramIcon(const QString& program) {
  QIcon icon;
  for (int side : {16, 32, 48, 128}) icon.addFile(QString(":/icons/%1-%2.png").arg(program).arg(side));
  return icon;
}

}  // namespace widgets
