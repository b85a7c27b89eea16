// The picker's hexagram icons, the two dialog pictures and the programs' icons.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <string>

#include "artwork.h"
#include "figures.h"
#include "hexagram/tables.h"

namespace artwork {
namespace {

// Sixteen colours for the small dialog pictures; white is their key colour.
const std::vector<Rgb>& DialogColours() {
  // White is entry 0, and every colour the two dialog pictures draw with is listed here exactly,
  // so ToPalette maps their pixels at distance 0.
  static const std::vector<Rgb> palette{
      {255, 255, 255}, {0, 0, 0},      {128, 128, 128}, {192, 192, 192},
      {250, 240, 205}, {0, 0, 128},    {45, 95, 200},   {150, 190, 240},
      {190, 30, 25},   {235, 120, 40}, {250, 210, 40},  {30, 130, 50},
      {120, 200, 90},  {0, 120, 120},  {120, 75, 30},   {60, 60, 60}};
  return palette;
}

// 32 x 32: the six lines on a framed tile, ruling lines in red.
QImage DrawHexagramIcon(int kingWen) {
  const int internal = hexagram::InternalFromKingWen(kingWen);
  // Drawn on an opaque RGB32 image without antialiasing. The only colours are white, navy, maroon
  // and black, all of which are in SixteenColours and survive ToPalette unchanged.
  QImage art(32, 32, QImage::Format_RGB32);
  art.fill(QColor(255, 255, 255));
  QPainter painter(&art);
  painter.setPen(QColor(0, 0, 128));
  painter.setBrush(Qt::NoBrush);
  // A one-pixel pen drawn without antialiasing covers x and y from 0 to 31, framing all 32 x 32
  // pixels.
  painter.drawRect(0, 0, 31, 31);
  std::vector<QColor> colours;
  for (int line = 1; line <= 6; ++line)
    colours.push_back(hexagram::IsRulingLine(internal, line) ? QColor(128, 0, 0) : QColor(0, 0, 0));
  // Style {3, 2, 4} in the 24 x 28 area: six 3-pixel bars with 2-pixel gaps fill exactly 28 rows,
  // y 2 to 29. A broken line leaves a 4-pixel opening between two 10-pixel pieces.
  DrawLineFigure(painter, QRect(4, 2, 24, 28), HexagramLinesByKingWen(kingWen), {3, 2, 4}, colours);
  return art;
}

// Target dialog: which half, top or bottom, receives the picked hexagram.
QImage DrawTargetPicture() {
  QImage art(32, 32, QImage::Format_RGB32);
  art.fill(Qt::white);
  QPainter painter(&art);
  // The same tile is drawn twice, at y 1 and y 17. Only the upper one gets the cream fill and
  // black lines; the lower one stays grey with grey lines.
  for (const int top : {1, 17}) {
    painter.setPen(QColor(0, 0, 128));
    painter.setBrush(top == 1 ? QColor(250, 240, 205) : QColor(192, 192, 192));
    painter.drawRect(1, top, 17, 13);
    // With width 11 and opening 3, each broken piece is 4 pixels wide. Three 2-pixel bars with
    // 1-pixel gaps fill the 8-pixel area exactly.
    DrawLineFigure(painter, QRect(4, top + 3, 11, 8), {true, false, true}, {2, 1, 3},
                   {top == 1 ? QColor(0, 0, 0) : QColor(128, 128, 128)});
  }
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(190, 30, 25));
  // A shaft with an arrowhead at each end, drawn without antialiasing so that the red stays a
  // single palette entry.
  painter.drawRect(24, 8, 3, 16);
  painter.drawPolygon(QPolygon({QPoint(20, 9), QPoint(25, 3), QPoint(26, 3), QPoint(31, 9)}));
  painter.drawPolygon(QPolygon({QPoint(20, 23), QPoint(31, 23), QPoint(26, 29), QPoint(25, 29)}));
  return art;
}

// Overwrite-or-append dialog: a written page with a green plus.
QImage DrawAppendPicture() {
  QImage art(32, 32, QImage::Format_RGB32);
  art.fill(Qt::white);
  QPainter painter(&art);
  painter.setPen(QColor(60, 60, 60));
  painter.setBrush(QColor(250, 240, 205));
  painter.drawPolygon(QPolygon({QPoint(3, 1), QPoint(18, 1), QPoint(24, 7), QPoint(24, 29),
                                QPoint(3, 29)}));
  painter.drawPolyline(QPolygon({QPoint(18, 1), QPoint(18, 7), QPoint(24, 7)}));
  painter.setPen(QColor(45, 95, 200));
  // Text lines at y 10, 13, 16, 19 and 22; the last is shorter and ends at x 14.
  for (int y = 10; y <= 22; y += 3) painter.drawLine(6, y, y == 22 ? 14 : 20, y);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0));
  painter.drawEllipse(QRect(17, 17, 14, 14));
  painter.setBrush(QColor(30, 130, 50));
  painter.drawEllipse(QRect(18, 18, 12, 12));
  painter.setBrush(Qt::white);
  painter.drawRect(23, 20, 2, 8);
  painter.drawRect(20, 23, 8, 2);
  return art;
}

// The main program: a red seal with the six lines of "after completion".
QImage DrawQuillonIcon(int size) {
  // Starts transparent, and the scale lets the same 32-unit drawing serve every size from 16 to
  // 256 pixels.
  QImage art = NewCanvas(size, size);
  QPainter painter(&art);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.scale(size / 32.0, size / 32.0);
  QLinearGradient lacquer(0, 0, 32, 32);
  lacquer.setColorAt(0, QColor(215, 60, 40));
  lacquer.setColorAt(1, QColor(140, 20, 15));
  painter.setPen(QPen(QColor(90, 10, 5), 1));
  painter.setBrush(lacquer);
  painter.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 5, 5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 225, 140));
  const std::vector<bool> lines = HexagramLinesByKingWen(63);
  for (int k = 0; k < 6; ++k) {
    // Line k = 0 sits at y 24 and each higher line is 3.8 units up, so the top line sits at y 5. A
    // broken line leaves a 3-unit opening between 7.5-unit pieces.
    const double y = 24.0 - 3.8 * k;
    if (lines[static_cast<std::size_t>(k)]) {
      painter.drawRect(QRectF(7, y, 18, 2.6));
    } else {
      painter.drawRect(QRectF(7, y, 7.5, 2.6));
      painter.drawRect(QRectF(17.5, y, 7.5, 2.6));
    }
  }
  return art;
}

}  // namespace

// A fortune cookie with its paper slip, shared with the companion's cast button.
QImage DrawFortuneCookie(int size) {
  QImage art = NewCanvas(size, size);
  QPainter painter(&art);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.scale(size / 32.0, size / 32.0);
  QPainterPath cookie;
  cookie.moveTo(2, 20);
  cookie.cubicTo(2, 9, 12, 5, 18, 7);
  cookie.cubicTo(25, 9, 29, 16, 29, 22);
  cookie.cubicTo(25, 27, 20, 24, 16, 21);
  cookie.cubicTo(12, 25, 6, 27, 2, 20);
  QRadialGradient baked(QPointF(12, 12), 20);
  baked.setColorAt(0, QColor(250, 210, 120));
  baked.setColorAt(1, QColor(200, 130, 40));
  painter.setPen(QPen(QColor(120, 70, 15), 1));
  painter.setBrush(baked);
  painter.drawPath(cookie);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(150, 90, 25), 1.1, Qt::SolidLine, Qt::RoundCap));
  QPainterPath fold;
  fold.moveTo(16, 21);
  fold.cubicTo(15, 16, 15, 12, 18, 8);
  painter.drawPath(fold);
  // The slip is drawn in coordinates turned by 28 degrees about (16, 17). The restore keeps that
  // transform away from the painter afterwards.
  painter.save();  // the paper slip comes out of the fold
  painter.translate(16, 17);
  painter.rotate(-28);
  painter.setPen(QPen(QColor(120, 120, 120), 0.6));
  painter.setBrush(QColor(252, 252, 248));
  painter.drawRect(QRectF(0, -2.3, 14, 4.6));
  painter.setPen(QPen(QColor(200, 40, 30), 0.8));
  painter.drawLine(QPointF(4, 0), QPointF(12, 0));
  painter.restore();
  return art;
}

void MakeIcons(Output& output) {
  for (int kingWen = 1; kingWen <= hexagram::kHexagramCount; ++kingWen)
    output.Write("resources/pictures/icons/CH" + std::to_string(kingWen) + ".bmp",
                 ToPalette(DrawHexagramIcon(kingWen), SixteenColours(), 4),
                 "picker icon of King Wen " + std::to_string(kingWen) + ", ruling lines in maroon");
  output.Write("resources/pictures/icons/PickedMsg.bmp",
               ToPalette(DrawTargetPicture(), DialogColours(), 4),
               "hexagram target dialog picture, background white (key)");
  output.Write("resources/pictures/icons/CustMsg.bmp",
               ToPalette(DrawAppendPicture(), DialogColours(), 4),
               "overwrite-or-append dialog picture, background white (key)");
  // Each size is drawn afresh rather than scaled from one image, so every size is rendered at its
  // own resolution.
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string suffix = "-" + std::to_string(size) + ".png";
    output.WritePng("resources/pictures/icons/quillon" + suffix, DrawQuillonIcon(size),
                    "window icon of quillon");
    output.WritePng("resources/pictures/icons/nougat" + suffix, DrawFortuneCookie(size),
                    "window icon of nougat");
  }
  // The 32-pixel drawings are flattened for BMP use: transparent areas become magenta and soft
  // edges are pre-blended against window grey.
  output.Write("resources/pictures/icons/quillon.bmp", FlattenOnKey(DrawQuillonIcon(32), kMagenta),
               "icon of quillon for picture controls, background magenta (key)");
  output.Write("resources/pictures/icons/nougat.bmp", FlattenOnKey(DrawFortuneCookie(32), kMagenta),
               "icon of nougat for picture controls, background magenta (key)");
}

}  // namespace artwork
