// Trigram pictures, hexagram pictograms and the about box picture.
#include <QConicalGradient>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <string>

#include "artwork.h"
#include "figures.h"
#include "hexagram/tables.h"

namespace artwork {
namespace {

// Indexed by the same trigram number that MakeArchivePictures passes to TrigramName. The entry
// only goes into the written description, never into the drawing, so it must stay in the same
// order as that numbering.
constexpr const char* kTrigramImages[8] = {"heaven", "fire", "lake", "wind",
                                           "mountain", "water", "thunder", "earth"};

// 50 x 22: the emblem on the left, the three lines on the right.
QImage DrawTrigram(int trigram) {
  QImage art = NewCanvas(50, 22);
  QPainter painter(&art);
  DrawTrigramEmblem(painter, trigram, QRectF(1, 1, 20, 20));
  // The line figure starts 3 pixels right of the 20-pixel emblem box, which spans x 1 to 21, and
  // fills a 25 x 18 area of the 50 x 22 canvas.
  DrawLineFigure(painter, QRect(24, 2, 25, 18), TrigramLines(trigram), {4, 3, 5},
                 {QColor(20, 20, 30)});
  return art;
}

// Centres one character in `box`, using the glyph's ink rather than the font's line box.
void DrawCharacter(QPainter& painter, const QString& character, const QRectF& box) {
  const QFontMetricsF metrics(painter.font());
  const QRectF ink = metrics.tightBoundingRect(character);
  // drawText takes a baseline origin, and tightBoundingRect is measured from that origin with y
  // negative upwards. Subtracting the ink centre from the box centre therefore puts the visible
  // glyph's middle on the box's middle. For example, a box centre of (36, 50) and an ink centre of
  // (20, -22) give an origin of (16, 72).
  const QPointF origin(box.center().x() - ink.center().x(), box.center().y() - ink.center().y());
  painter.drawText(origin, character);
}

// A vermilion seal with the six lines cut into it.
void DrawSeal(QPainter& painter, const QRect& seal, const std::vector<bool>& lines) {
  // The save/restore pair confines the pen, brush and antialiasing changes to the seal's fill, so
  // the line figure is drawn with the caller's settings. With antialiasing off, the red rectangle
  // gets hard pixel edges.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(185, 40, 28));
  painter.drawRect(seal);
  painter.restore();
  // The lines are inset 3 pixels on every side, so a red border stays visible round them.
  DrawLineFigure(painter, seal.adjusted(3, 3, -3, -3), lines, {4, 2, 4}, {QColor(250, 238, 214)});
}

// 100 x 100 on white: the name in characters, read downwards, and a seal of
// the six lines with the King Wen number above it.
QImage DrawPictogram(int internalIndex) {
  // The picture is chosen by internal index, but the characters and the printed number both come
  // from the King Wen number.
  const int kingWen = hexagram::KingWenFromInternal(internalIndex);
  const QString name = ChineseName(kingWen);
  QImage art = NewCanvas(100, 100);
  QPainter painter(&art);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setPen(QColor(28, 24, 22));
  const QRectF column(2, 2, 68, 96);
  // A one-character name fills the whole 68 x 96 column at 64 pixels. Any other name is drawn as
  // its first two characters only, stacked in two 45-pixel-high boxes at y 4 and y 51, at 44
  // pixels.
  if (name.size() == 1) {
    painter.setFont(PixelFont(kCjkFamily, 64, true));
    DrawCharacter(painter, name, column);
  } else {
    painter.setFont(PixelFont(kCjkFamily, 44, true));
    DrawCharacter(painter, name.mid(0, 1), QRectF(column.left(), 4, column.width(), 45));
    DrawCharacter(painter, name.mid(1, 1), QRectF(column.left(), 51, column.width(), 45));
  }
  painter.setPen(QColor(150, 35, 25));
  painter.setFont(PixelFont(kSerifFamily, 17, true));
  // The number sits in the 28-pixel strip right of the column, above the seal, which starts at y
  // 56.
  painter.drawText(QRectF(71, 30, 28, 22), Qt::AlignCenter, QString::number(kingWen));
  const auto lines = hexagram::LinesOfHexagram(internalIndex);
  // The line values are copied into a std::vector<bool>, because DrawSeal takes that type.
  DrawSeal(painter, QRect(72, 56, 26, 40), std::vector<bool>(lines.begin(), lines.end()));
  return art;
}

// The eight trigrams around a circle, in the order of the earlier heaven.
void DrawTrigramRing(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
  // Read through kTrigramImages, this order runs heaven, wind, water, mountain, earth, thunder,
  // fire, lake, so heaven is at the top and earth at the bottom (step 4, 180 degrees).
  constexpr int kRingOrder[8] = {0, 3, 5, 4, 7, 6, 1, 2};  // from the top, clockwise
  for (int step = 0; step < 8; ++step) {
    painter.save();
    painter.translate(centre);
    // The painter rotates before the outward translate. Each trigram is therefore carried onto the
    // circle and turned so that its local down points at the centre. Step 2, for example, lands at
    // 90 degrees, on the right.
    painter.rotate(45.0 * step);
    painter.translate(0, -radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const auto lines = TrigramLines(kRingOrder[step]);
    for (int k = 0; k < 3; ++k) {  // bottom line nearest the centre
      const double y = 5.0 * (1 - k) - 1.75;
      if (lines[static_cast<std::size_t>(k)]) {
        painter.drawRect(QRectF(-12, y, 24, 3.5));
      } else {
        // A broken line is two 10-pixel halves with a 4-pixel gap. Together they span the same 24
        // pixels as a whole line.
        painter.drawRect(QRectF(-12, y, 10, 3.5));
        painter.drawRect(QRectF(2, y, 10, 3.5));
      }
    }
    painter.restore();
  }
}

QImage DrawSplash() {
  constexpr int kWidth = 418, kHeight = 313;
  // Format_RGB32 has no alpha channel. The new image's pixels are not initialised, so the
  // full-rect gradient fill below must come first.
  QImage art(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&art);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);

  QLinearGradient night(0, 0, 0, kHeight);
  night.setColorAt(0, QColor(18, 22, 58));
  night.setColorAt(1, QColor(8, 62, 72));
  painter.fillRect(art.rect(), night);

  // The centre is placed high, at y 104, so the ring and its halo clear the title band at y 201 to
  // 249.
  const QPointF centre(kWidth / 2.0, 104);
  QRadialGradient halo(centre, 130);
  halo.setColorAt(0, QColor(255, 210, 120, 70));
  halo.setColorAt(1, QColor(255, 210, 120, 0));
  // The halo fades to zero alpha at radius 130, so the night gradient shows unchanged beyond it.
  painter.fillRect(art.rect(), halo);

  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(214, 176, 90, 90), 1.2));
  painter.drawEllipse(centre, 92, 92);
  painter.drawEllipse(centre, 63, 63);
  // At radius 78, the bars span local y -6.75 to 6.75, so they lie between 71.25 and 84.75 from
  // the centre. That is inside the gap between the 63 and 92 circles.
  DrawTrigramRing(painter, centre, 78, QColor(214, 176, 90, 120));
  // Opacity 0.22 fades the whole yin-yang sign. It is reset to 1.0 straight after, so the frames
  // and title are drawn at full strength.
  painter.setOpacity(0.22);
  DrawYinYang(painter, QRectF(centre.x() - 50, centre.y() - 50, 100, 100), QColor(10, 12, 30),
              QColor(240, 225, 180));
  painter.setOpacity(1.0);

  painter.setPen(QPen(QColor(214, 176, 90), 2));
  painter.drawRect(QRectF(7, 7, kWidth - 14, kHeight - 14));
  painter.setPen(QPen(QColor(214, 176, 90, 140), 1));
  // The half-pixel offsets put the 1-pixel inner frame on pixel centres, so antialiasing keeps it
  // one pixel wide.
  painter.drawRect(QRectF(11.5, 11.5, kWidth - 23, kHeight - 23));

  painter.setFont(PixelFont(kSerifFamily, 38, true, true));
  // This translucent black copy sits 2 pixels right of and 2 pixels below the gold text, forming a
  // drop shadow. It must be drawn before the gold text so that the gold lies on top.
  painter.setPen(QColor(0, 0, 0, 120));
  painter.drawText(QRectF(2, 203, kWidth, 46), Qt::AlignCenter, QStringLiteral("quillon"));
  QLinearGradient gold(0, 210, 0, 245);
  gold.setColorAt(0, QColor(255, 236, 160));
  gold.setColorAt(1, QColor(200, 150, 50));
  // A gradient brush on the pen colours the text. Its span, y 210 to 245, runs across the 46-pixel
  // text band, so the glyphs shade from pale to dark gold top to bottom.
  painter.setPen(QPen(QBrush(gold), 1));
  painter.drawText(QRectF(0, 201, kWidth, 46), Qt::AlignCenter, QStringLiteral("quillon"));
  return art;
}

}  // namespace

void MakeArchivePictures(Output& output) {
  // Writes t0 to t(kTrigramCount-1), each flattened on the maroon key colour.
  for (int trigram = 0; trigram < hexagram::kTrigramCount; ++trigram)
    output.Write("resources/pictures/archive/t" + std::to_string(trigram) + ".bmp",
                 FlattenOnKey(DrawTrigram(trigram), kMaroon),
                 std::string(hexagram::TrigramName(trigram)) + " (" + kTrigramImages[trigram] +
                     "), background maroon (key)");
  // The hexagram files are named by internal index (1g to 64g), not by King Wen number. The King
  // Wen number appears only in the description.
  for (int index = 1; index <= hexagram::kHexagramCount; ++index)
    output.Write("resources/pictures/archive/" + std::to_string(index) + "g.bmp",
                 FlattenOnKey(DrawPictogram(index), kWhite),
                 "pictogram of internal hexagram " + std::to_string(index) + " (King Wen " +
                     std::to_string(hexagram::KingWenFromInternal(index)) + "), background white (key)");
  // The splash goes through Opaque instead of FlattenOnKey, and its description names no key
  // colour.
  output.Write("resources/pictures/archive/splash.bmp", Opaque(DrawSplash()),
               "about box picture");
}

}  // namespace artwork
