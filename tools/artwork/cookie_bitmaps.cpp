// The companion's one-bit pictures: six bars per hexagram, top line at the
// top, and a question mark shown before the first cast.
#include <QFontMetricsF>
#include <QPainter>
#include <string>

#include "artwork.h"
#include "figures.h"
#include "hexagram/tables.h"

namespace artwork {
namespace {

// Indexes into the two-entry palette {kBlack, kWhite} that BlankOneBit gives every picture.
constexpr std::uint8_t kBlackIndex = 0;
constexpr std::uint8_t kWhiteIndex = 1;

IndexedPicture BlankOneBit(int width, int height) {
  return {width, height, 1, {kBlack, kWhite},
          std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, kWhiteIndex)};
}

// 48 x 44: bars 4 pixels high with 4-pixel gaps; a broken bar is 20 black,
// 8 white and 20 black pixels.
IndexedPicture HexagramBars(int kingWen) {
  IndexedPicture picture = BlankOneBit(48, 44);
  const std::vector<bool> lines = HexagramLinesByKingWen(kingWen);
  for (int line = 1; line <= 6; ++line) {
    const int top = (6 - line) * 8;
    for (int y = top; y < top + 4; ++y)
      for (int x = 0; x < 48; ++x) {
        const bool inOpening = x >= 20 && x < 28;
        // A solid line blackens all 48 columns; a broken one skips columns 20 to 27.
        if (lines[static_cast<std::size_t>(line - 1)] || !inOpening)
          picture.indexes[static_cast<std::size_t>(y) * 48 + x] = kBlackIndex;
      }
  }
  return picture;
}

IndexedPicture QuestionMark() {
  QImage art(48, 48, QImage::Format_RGB32);
  art.fill(Qt::white);
  QPainter painter(&art);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  QFont font = PixelFont(kSerifFamily, 62, true);
  // NoAntialias replaces the PreferAntialias that PixelFont sets, so the glyph comes out pure
  // black and white.
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QString mark = QStringLiteral("?");
  const QRectF ink = QFontMetricsF(font).tightBoundingRect(mark);
  // Shifts the text origin so that the centre of the glyph's tight ink box lands on (24, 24), the
  // middle of the picture.
  painter.drawText(QPointF(24 - ink.center().x(), 24 - ink.center().y()), mark);
  painter.end();
  IndexedPicture picture = BlankOneBit(48, 48);
  // Pixels darker than mid grey become black; all others stay white from BlankOneBit.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x)
      if (qGray(art.pixel(x, y)) < 128) picture.indexes[static_cast<std::size_t>(y) * 48 + x] = kBlackIndex;
  return picture;
}

}  // namespace

void MakeCookieBitmaps(Output& output) {
  // One picture per hexagram, numbered 1 to kHexagramCount by King Wen number, followed by IDB_99.
  for (int kingWen = 1; kingWen <= hexagram::kHexagramCount; ++kingWen)
    output.Write("resources/nougat/bitmaps/IDB_" + std::to_string(kingWen) + ".bmp",
                 HexagramBars(kingWen), "bars of King Wen " + std::to_string(kingWen));
  output.Write("resources/nougat/bitmaps/IDB_99.bmp", QuestionMark(), "question mark");
}

}  // namespace artwork
