// Glyphs of the picture buttons. Each glyph has the size of its button, its
// drawing kept inside a margin, on the magenta key colour.
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <string>

#include "artwork.h"
#include "figures.h"

namespace artwork {
namespace {

constexpr double kPi = 3.14159265358979323846;

const QColor kInk(25, 25, 35);
// The grey that CastGlyph uses for a figure the button does not cast, and that SeventhLineGlyph
// uses for the six ordinary lines.
const QColor kFaded(165, 165, 170);
const QColor kRed(200, 40, 30);
const QColor kNavy(20, 40, 120);

// Holds a canvas from NewCanvas and a painter open on it. Members are constructed in declaration
// order, so image_ must stay declared before painter_, which takes its address. Callers draw
// through Painter, then call Finish once to get the result.
class Glyph {
 public:
  Glyph(int width, int height) : image_(NewCanvas(width, height)), painter_(&image_) {
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
  }
  QPainter& Painter() { return painter_; }
  // end() completes the painting before the image is returned, so the returned QImage holds
  // everything drawn. Because QImage shares its data implicitly, the copy is cheap.
  QImage Finish() {
    painter_.end();
    return image_;
  }

 private:
  QImage image_;
  QPainter painter_;
};

void SmallFigure(QPainter& p, int left, int top, const std::vector<bool>& lines, const QColor& colour) {
  // Every small figure uses the same 11 x 22 box and spacing. CastGlyph places two of them side by
  // side, at x 4 and x 25.
  DrawLineFigure(p, QRect(left, top, 11, 22), lines, {2, 2, 3}, {colour});
}

// The polygon has seven points: the tip, a head 4.5 pixels long and 8 pixels tall, and a
// 3-pixel-thick shaft reaching back to length from the tip. With a tip of (23, 16.5) and a length
// of 7, the shaft starts at x 16.
void RightArrow(QPainter& p, QPointF tip, double length, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(QPolygonF({tip, tip + QPointF(-4.5, -4), tip + QPointF(-4.5, -1.5),
                           tip + QPointF(-length, -1.5), tip + QPointF(-length, 1.5),
                           tip + QPointF(-4.5, 1.5), tip + QPointF(-4.5, 4)}));
}

// Primary on the left changing into secondary on the right.
QImage CastGlyph(bool primaryInk, bool secondaryInk) {
  // The two flags pick ink or faded grey for each figure. The three cast buttons all come from
  // this function: both flags true, primary only, or secondary only. The line patterns themselves
  // are fixed.
  Glyph glyph(40, 40);
  QPainter& p = glyph.Painter();
  SmallFigure(p, 4, 6, {true, false, false, true, true, false}, primaryInk ? kInk : kFaded);
  SmallFigure(p, 25, 6, {true, true, false, true, false, false}, secondaryInk ? kInk : kFaded);
  // The arrow sits in the gap between the first figure, which ends at x 15, and the second, which
  // starts at x 25.
  RightArrow(p, QPointF(23, 16.5), 7, kRed);
  // Each coin is a circle of radius 3.6 with a 2 x 2 square outlined at its centre. The brush is
  // cleared before the square so that only its outline is drawn, and it is set again at the top of
  // each pass.
  for (const double x : {12.0, 20.0, 28.0}) {  // the coins of a cast
    p.setPen(QPen(QColor(130, 90, 10), 0.8));
    p.setBrush(QColor(235, 190, 60));
    p.drawEllipse(QPointF(x, 33), 3.6, 3.6);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(x - 1, 32, 2, 2));
  }
  return glyph.Finish();
}

QImage PickGlyph() {
  Glyph glyph(40, 40);
  QPainter& p = glyph.Painter();
  // The grid is drawn without antialiasing, so the 5 x 5 cells fall on whole pixels. There are 4 x
  // 4 cells at a 7-pixel pitch starting at 5, and the cell at row 1, column 2 is red.
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      const bool chosen = row == 1 && column == 2;
      p.setPen(QColor(20, 70, 90));
      p.setBrush(chosen ? kRed : QColor(120, 190, 200));
      p.drawRect(5 + 7 * column, 5 + 7 * row, 5, 5);
    }
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  // The pointer's tip is its local (0, 0), so this translate puts the tip at (22, 15), inside the
  // red cell, which spans x 19 to 24 and y 12 to 17.
  p.translate(22, 15);
  p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(0, 16), QPointF(4, 12), QPointF(7, 19),
                           QPointF(9.5, 18), QPointF(6.5, 11), QPointF(11.5, 11)}));
  return glyph.Finish();
}

void Book(QPainter& p, const QRectF& cover, const QColor& colour) {
  p.setPen(QPen(colour.darker(170), 1));
  p.setBrush(QColor(245, 238, 215));
  p.drawRect(cover.adjusted(2, 2, 2, 2));
  p.setBrush(colour);
  p.drawRect(cover);
  p.setPen(QPen(colour.lighter(150), 1));
  p.drawLine(cover.topLeft() + QPointF(2.5, 1), cover.bottomLeft() + QPointF(2.5, -1));
}

QImage GlossaryGlyph() {
  Glyph glyph(40, 40);
  QPainter& p = glyph.Painter();
  // The A and Z are drawn in two 12-pixel rows inside the 23 x 28 cover, which starts at (7.5,
  // 5.5).
  Book(p, QRectF(7.5, 5.5, 23, 28), QColor(40, 80, 160));
  p.setPen(QColor(250, 215, 90));
  p.setFont(PixelFont(kSerifFamily, 11, true));
  p.drawText(QRectF(10, 8, 21, 12), Qt::AlignCenter, QStringLiteral("A"));
  p.drawText(QRectF(10, 19, 21, 12), Qt::AlignCenter, QStringLiteral("Z"));
  return glyph.Finish();
}

// Octagon of the eight trigrams round a yin-yang sign.
QImage ChartsGlyph() {
  // The octagon's vertices sit at 22.5 + 45k degrees, so its edges lie flat at the top, bottom and
  // sides. The trigram rows are rotated 45 degrees at a time, so each row lines up with an edge.
  Glyph glyph(40, 40);
  QPainter& p = glyph.Painter();
  const QPointF centre(20, 20);
  QPolygonF octagon;
  for (int k = 0; k < 8; ++k) {
    const double angle = (22.5 + 45.0 * k) * kPi / 180.0;
    octagon << centre + QPointF(15.5 * std::cos(angle), 15.5 * std::sin(angle));
  }
  p.setPen(QPen(kNavy, 1));
  p.setBrush(QColor(250, 240, 205));
  p.drawPolygon(octagon);
  // The same order as DrawTrigramRing uses, starting at the top and going clockwise.
  constexpr int kRingOrder[8] = {0, 3, 5, 4, 7, 6, 1, 2};
  for (int step = 0; step < 8; ++step) {
    p.save();
    p.translate(centre);
    p.rotate(45.0 * step);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    const auto lines = TrigramLines(kRingOrder[step]);
    for (int k = 0; k < 3; ++k) {
      const double y = -9.0 - 2.0 * k;
      if (lines[static_cast<std::size_t>(k)]) {
        p.drawRect(QRectF(-4, y - 1.2, 8, 1.2));
      } else {
        p.drawRect(QRectF(-4, y - 1.2, 3.2, 1.2));
        p.drawRect(QRectF(0.8, y - 1.2, 3.2, 1.2));
      }
    }
    p.restore();
  }
  // The 12-pixel sign has a radius of 6, which leaves a 3-pixel gap to the innermost bars at
  // radius 9.
  DrawYinYang(p, QRectF(14, 14, 12, 12), kInk, QColor(250, 250, 250));
  return glyph.Finish();
}

QImage SeventhLineGlyph() {
  Glyph glyph(40, 40);
  QPainter& p = glyph.Painter();
  DrawLineFigure(p, QRect(6, 13, 18, 23), {true, false, true, true, false, true}, {3, 1, 4}, {kFaded});
  // The single red line sits at y 6 to 10, above the six grey lines in y 13 to 36, and lines up
  // with them at x 6 to 24.
  DrawLineFigure(p, QRect(6, 6, 18, 4), {true}, {4, 0, 0}, {kRed});
  p.setPen(kRed);
  p.setFont(PixelFont(kSerifFamily, 20, true));
  p.drawText(QRectF(24, 4, 13, 22), Qt::AlignCenter, QStringLiteral("7"));
  return glyph.Finish();
}

// Goes round the circle in teeth * 4 equal steps. Steps where k % 4 is 0 or 1 use the outer
// radius, and steps where it is 2 or 3 use the inner radius, which gives flat-topped teeth. Eight
// teeth, for example, give 32 points 11.25 degrees apart. The circle added at 0.4 of the inner
// radius becomes a hole under QPainterPath's default odd-even fill.
QPainterPath Gear(QPointF centre, double outer, double inner, int teeth) {
  QPainterPath gear;
  for (int k = 0; k < teeth * 4; ++k) {
    const double angle = 2 * kPi * k / (teeth * 4);
    const double radius = (k % 4 < 2) ? outer : inner;
    const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    if (k == 0) gear.moveTo(point); else gear.lineTo(point);
  }
  gear.closeSubpath();
  gear.addEllipse(centre, inner * 0.4, inner * 0.4);
  return gear;
}

QImage OptionsGlyph() {
  Glyph glyph(40, 40);
  QPainter& p = glyph.Painter();
  p.setPen(QPen(QColor(50, 50, 60), 1));
  // The gradient is set in glyph coordinates from y 5 to y 35, so the large gear shades from light
  // at the top to dark at the bottom.
  QLinearGradient steel(0, 5, 0, 35);
  steel.setColorAt(0, QColor(200, 205, 215));
  steel.setColorAt(1, QColor(110, 115, 130));
  p.setBrush(steel);
  p.drawPath(Gear(QPointF(16, 17), 11.5, 8.5, 8));
  p.setBrush(QColor(235, 180, 50));
  p.setPen(QPen(QColor(120, 80, 10), 1));
  // The small gold gear overlaps the big gear's lower right and is drawn after it, so it lies on
  // top.
  p.drawPath(Gear(QPointF(28, 28), 7.5, 5.5, 6));
  return glyph.Finish();
}

QImage HelpGlyph() {
  Glyph glyph(40, 40);
  QPainter& p = glyph.Painter();
  // The gradient's centre is up and to the left of the ball's centre, (16, 14) against (20, 20),
  // which puts the light part at the upper left.
  QRadialGradient ball(QPointF(16, 14), 18);
  ball.setColorAt(0, QColor(90, 150, 240));
  ball.setColorAt(1, QColor(20, 60, 160));
  p.setPen(QPen(QColor(10, 35, 100), 1));
  p.setBrush(ball);
  p.drawEllipse(QPointF(20, 20), 15, 15);
  p.setPen(Qt::white);
  p.setFont(PixelFont(kSansFamily, 24, true));
  p.drawText(QRectF(5, 5, 30, 30), Qt::AlignCenter, QStringLiteral("?"));
  return glyph.Finish();
}

QImage TutorGlyph() {
  Glyph glyph(40, 40);
  QPainter& p = glyph.Painter();
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(45, 45, 55));
  // The lambda builds the cap's base as a closed path. It is drawn before the board polygon, which
  // then covers its top edge.
  p.drawPath([] {
    QPainterPath base;
    base.moveTo(10, 19);
    base.lineTo(10, 27);
    base.cubicTo(14, 31, 26, 31, 30, 27);
    base.lineTo(30, 19);
    return base;
  }());
  p.setBrush(QColor(30, 30, 40));
  p.drawPolygon(QPolygonF({QPointF(20, 7), QPointF(37, 15), QPointF(20, 23), QPointF(3, 15)}));
  // The tassel runs from the board's centre to the right edge and down, ending in a small gold
  // ellipse.
  p.setPen(QPen(QColor(240, 190, 40), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(20, 15), QPointF(33, 19));
  p.drawLine(QPointF(33, 19), QPointF(33, 29));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 190, 40));
  p.drawEllipse(QPointF(33, 31), 1.8, 2.6);
  return glyph.Finish();
}

// --- launcher: picture on the left, words on the right --------------------

using PictureFn = void (*)(QPainter&);

QImage LauncherGlyph(PictureFn picture, const QString& firstLine, const QString& secondLine) {
  Glyph glyph(129, 43);
  QPainter& p = glyph.Painter();
  // Each picture function draws in a 32 x 32 box. translate(6, 5) places that box at the left, and
  // save/restore undoes the translation and any pen, brush or hint changes the picture makes
  // before the text is drawn.
  p.save();
  p.translate(6, 5);
  picture(p);  // draws in 0..32 x 0..32
  p.restore();
  p.setPen(QColor(20, 30, 80));
  p.setFont(PixelFont(kSansFamily, 13, true));
  // When the second line is empty, the first line is centred vertically over the height of both
  // rows. Only the About button passes an empty second line.
  if (secondLine.isEmpty()) {
    p.drawText(QRectF(44, 4, 81, 35), Qt::AlignLeft | Qt::AlignVCenter, firstLine);
  } else {
    // The two rows are each 17 pixels high, at y 5 and y 21, and share the text column from x 44
    // to x 125.
    p.drawText(QRectF(44, 5, 81, 17), Qt::AlignLeft | Qt::AlignVCenter, firstLine);
    p.drawText(QRectF(44, 21, 81, 17), Qt::AlignLeft | Qt::AlignVCenter, secondLine);
  }
  return glyph.Finish();
}

void YinYangPicture(QPainter& p) {
  DrawYinYang(p, QRectF(1.5, 1.5, 29, 29), kInk, QColor(250, 250, 245));
}

void JournalPicture(QPainter& p) {
  p.setPen(QPen(QColor(90, 60, 30), 1));
  p.setBrush(QColor(250, 245, 225));
  QPainterPath pages;
  // The two pages meet at x 16 along a spine, with curved top and bottom edges. The red
  // quadrilateral and black triangle drawn later form a pen lying across the right page.
  pages.moveTo(16, 9);
  pages.cubicTo(11, 6, 5, 6, 1, 8);
  pages.lineTo(1, 28);
  pages.cubicTo(5, 26, 11, 26, 16, 29);
  pages.cubicTo(21, 26, 27, 26, 31, 28);
  pages.lineTo(31, 8);
  pages.cubicTo(27, 6, 21, 6, 16, 9);
  pages.closeSubpath();
  p.drawPath(pages);
  p.drawLine(QPointF(16, 9), QPointF(16, 29));
  p.setPen(QPen(QColor(120, 130, 170), 1));
  // Draws four ruled lines on the left page, at y 13, 16, 19 and 22, each rising 0.5 from left to
  // right.
  for (int y = 13; y <= 22; y += 3) p.drawLine(QPointF(4, y), QPointF(13, y - 0.5));
  p.setPen(QPen(QColor(20, 20, 20), 1));
  p.setBrush(QColor(200, 40, 30));
  p.drawPolygon(QPolygonF({QPointF(29, 2), QPointF(31.5, 4.5), QPointF(21, 21), QPointF(18.5, 18.5)}));
  p.setBrush(QColor(30, 30, 30));
  p.drawPolygon(QPolygonF({QPointF(18.5, 18.5), QPointF(21, 21), QPointF(17.5, 22.5)}));
}

void BooksPicture(QPainter& p) {
  const QColor spines[] = {QColor(150, 30, 30), QColor(30, 90, 60), QColor(40, 70, 150),
                           QColor(160, 110, 30)};
  const double heights[] = {26, 22, 28, 24};
  double left = 1;
  for (int k = 0; k < 4; ++k) {
    // The third book is 8 wide and the others 6.5, with 1-pixel gaps, so the books start at x 1,
    // 8.5, 16 and 25. Each one stands on y 30.
    const double width = k == 2 ? 8 : 6.5;
    p.setPen(QPen(spines[k].darker(160), 1));
    p.setBrush(spines[k]);
    p.drawRect(QRectF(left, 30 - heights[k], width, heights[k]));
    p.setPen(QPen(QColor(235, 200, 90), 1));
    p.drawLine(QPointF(left + 1, 30 - heights[k] + 4), QPointF(left + width - 1, 30 - heights[k] + 4));
    left += width + 1;
  }
  p.save();
  // The leaning book is rotated -18 degrees about its bottom right corner, (30.5, 30), so it tips
  // towards the upright books.
  p.translate(30.5, 30);
  p.rotate(-18);
  p.setPen(QPen(QColor(80, 50, 100).darker(150), 1));
  p.setBrush(QColor(110, 60, 130));
  p.drawRect(QRectF(-6.5, -24, 6.5, 24));
  p.restore();
  p.setPen(QPen(QColor(90, 60, 30), 1.5));
  p.drawLine(QPointF(0, 30.5), QPointF(32, 30.5));
}

void OptionsPicture(QPainter& p) {
  // The check boxes are drawn without antialiasing so their 7 x 7 squares are sharp. Antialiasing
  // is switched back on for the tick and the round radio buttons.
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int row = 0; row < 2; ++row) {
    p.setPen(QColor(60, 60, 70));
    p.setBrush(Qt::white);
    p.drawRect(2, 2 + 9 * row, 7, 7);
    p.setPen(QColor(120, 120, 130));
    p.drawLine(12, 6 + 9 * row, 30, 6 + 9 * row);
  }
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(20, 120, 40), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(3.5, 5.5), QPointF(5.5, 8), QPointF(9.5, 1.5)}));
  for (int row = 0; row < 2; ++row) {
    p.setPen(QPen(QColor(60, 60, 70), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(5.5, 21.5 + 8 * row), 3.5, 3.5);
    p.setPen(QPen(QColor(120, 120, 130), 1));
    p.drawLine(QPointF(12, 21.5 + 8 * row), QPointF(30, 21.5 + 8 * row));
  }
  p.setPen(Qt::NoPen);
  // Only the first radio button gets a filled dot, just as only the first box gets a tick.
  p.setBrush(QColor(20, 60, 160));
  p.drawEllipse(QPointF(5.5, 21.5), 1.8, 1.8);
}

void PatternPicture(QPainter& p) {
  const QPointF centre(16, 16);
  for (int k = 0; k < 12; ++k) {
    // The hues are 0, 30, up to 330, which spreads the 12 petals evenly round the colour wheel.
    QColor colour = QColor::fromHsv(k * 30, 200, 230);
    p.setPen(QPen(colour.darker(140), 0.8));
    p.setBrush(colour);
    p.save();
    p.translate(centre);
    p.rotate(30.0 * k);
    // Each petal runs from 4 to 15 pixels above the centre before rotation, so the gold disc of
    // radius 4.5 covers the petals' inner ends.
    p.drawEllipse(QRectF(-3, -15, 6, 11));
    p.restore();
  }
  p.setPen(QPen(QColor(120, 80, 10), 1));
  p.setBrush(QColor(250, 215, 80));
  p.drawEllipse(centre, 4.5, 4.5);
}

void BackArrowPicture(QPainter& p) {
  QLinearGradient fill(0, 6, 0, 26);
  fill.setColorAt(0, QColor(90, 190, 110));
  fill.setColorAt(1, QColor(20, 120, 50));
  // The miter join keeps the arrow's corners pointed instead of rounded.
  p.setPen(QPen(QColor(10, 70, 25), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(fill);
  p.drawPolygon(QPolygonF({QPointF(1, 16), QPointF(14, 3), QPointF(14, 10), QPointF(31, 10),
                           QPointF(31, 22), QPointF(14, 22), QPointF(14, 29)}));
}

// --- e-book shelf: 25 x 25 -------------------------------------------------

QImage ShelfBook(const QColor& colour, void (*cover)(QPainter&)) {
  // The same page-block-behind-cover layout as Book, but with integer rectangles and no
  // antialiasing at 25 x 25. The cover callback draws after translate(7, 5), in an 11 x 14 area.
  Glyph glyph(25, 25);
  QPainter& p = glyph.Painter();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(colour.darker(180));
  p.setBrush(QColor(245, 238, 215));
  p.drawRect(6, 4, 14, 17);
  p.setBrush(colour);
  p.drawRect(4, 3, 14, 17);
  p.setPen(colour.lighter(160));
  p.drawLine(6, 4, 6, 19);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.translate(7, 5);  // cover area 11 x 14
  cover(p);
  return glyph.Finish();
}

void HexagramCover(QPainter& p) {
  // Three solid lines alternate with three broken ones, in gold on the red cover.
  DrawLineFigure(p, QRect(2, 2, 8, 11), {true, false, true, false, true, false}, {1, 1, 2},
                 {QColor(250, 215, 90)});
}

void SwordCover(QPainter& p) {
  p.setPen(QPen(QColor(225, 230, 240), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(1.5, 12.5), QPointF(9.5, 1.5));
  p.setPen(QPen(QColor(250, 215, 90), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(1.5, 8.5), QPointF(5.5, 11.5));
}

void WayCover(QPainter& p) {
  p.setPen(QColor(250, 215, 90));
  p.setFont(PixelFont(kCjkFamily, 11, true));
  p.drawText(QRectF(0, 0, 11, 14), Qt::AlignCenter, QStringLiteral("道"));
}

template <int N>
void NumberCover(QPainter& p) {
  p.setPen(QColor(250, 250, 250));
  p.setFont(PixelFont(kSansFamily, 11, true));
  p.drawText(QRectF(0, 0, 11, 14), Qt::AlignCenter, QString::number(N));
}

// --- small glyphs ------------------------------------------------------------

QImage MenuArrowGlyph() {
  Glyph glyph(12, 12);
  QPainter& p = glyph.Painter();
  // The arrow is drawn without antialiasing so its triangle fills whole pixels, pointing right
  // from x 4 to x 8.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygon({QPoint(4, 2), QPoint(4, 9), QPoint(8, 5), QPoint(8, 5)}));
  return glyph.Finish();
}

// Line n of a six-line figure in red, the others in grey.
QImage LineButtonGlyph(int line) {
  Glyph glyph(22, 22);
  QPainter& p = glyph.Painter();
  std::vector<QColor> colours(6, QColor(140, 140, 145));
  colours[static_cast<std::size_t>(line - 1)] = kRed;
  DrawLineFigure(p, QRect(4, 3, 14, 17), std::vector<bool>(6, true), {2, 1, 0}, colours);
  return glyph.Finish();
}

QImage NewFortuneGlyph() {
  Glyph glyph(32, 32);
  // The cookie is drawn at the glyph's own 32 x 32 size, starting at (0, 0).
  glyph.Painter().drawImage(0, 0, DrawFortuneCookie(32));
  return glyph.Finish();
}

// Every button file goes into the buttons folder, flattened on the magenta key, and its
// description gets the same key suffix.
void Save(Output& output, const std::string& name, const QImage& image, const std::string& content) {
  output.Write("resources/pictures/buttons/" + name + ".bmp", FlattenOnKey(image, kMagenta),
               content + ", background magenta (key)");
}

}  // namespace

void MakeButtonGlyphs(Output& output) {
  // The three cast buttons share CastGlyph and differ only in which figure is inked.
  Save(output, "reading-bbBoth", CastGlyph(true, true), "reading window: cast both hexagrams");
  Save(output, "reading-bbPick", PickGlyph(), "reading window: hexagram picker");
  Save(output, "reading-bbPrimary", CastGlyph(true, false), "reading window: cast the primary");
  Save(output, "reading-bbSecondary", CastGlyph(false, true), "reading window: cast the secondary");
  Save(output, "reading-bbGloss", GlossaryGlyph(), "reading window: glossary");
  Save(output, "reading-bbCharts", ChartsGlyph(), "reading window: charts");
  Save(output, "reading-bb7th", SeventhLineGlyph(), "reading window: seventh line");
  Save(output, "reading-bbOptions", OptionsGlyph(), "reading window: options");
  Save(output, "reading-bbHelp", HelpGlyph(), "reading window: help contents");
  Save(output, "reading-bbTutor", TutorGlyph(), "reading window: tutorial");

  Save(output, "launcher-bChing", LauncherGlyph(YinYangPicture, "Cast the", "I Ching"),
       "launcher: yin-yang, \"Cast the I Ching\"");
  Save(output, "launcher-bJournal", LauncherGlyph(JournalPicture, "View the", "journal"),
       "launcher: open book and pen, \"View the journal\"");
  Save(output, "launcher-bBooks", LauncherGlyph(BooksPicture, "Visit the", "sages"),
       "launcher: row of books, \"Visit the sages\"");
  Save(output, "launcher-bOptions", LauncherGlyph(OptionsPicture, "Configure", "options"),
       "launcher: check boxes and radio buttons, \"Configure options\"");
  Save(output, "launcher-bAbout", LauncherGlyph(PatternPicture, "About...", ""),
       "launcher: coloured pattern, \"About...\"");
  Save(output, "launcher-bQuit", LauncherGlyph(BackArrowPicture, "Back to", "reality"),
       "launcher: left arrow, \"Back to reality\"");

  Save(output, "books-bQuillon", ShelfBook(QColor(160, 30, 25), HexagramCover), "e-book shelf: The I Ching");
  Save(output, "books-bArtofwar", ShelfBook(QColor(60, 65, 75), SwordCover), "e-book shelf: The Art of War");
  Save(output, "books-bTao", ShelfBook(QColor(20, 110, 110), WayCover), "e-book shelf: The Tao Te Ching");
  Save(output, "books-bCus1", ShelfBook(QColor(50, 80, 150), NumberCover<1>), "e-book shelf: user book 1");
  Save(output, "books-bCus2", ShelfBook(QColor(50, 80, 150), NumberCover<2>), "e-book shelf: user book 2");
  Save(output, "books-bCus3", ShelfBook(QColor(50, 80, 150), NumberCover<3>), "e-book shelf: user book 3");
  Save(output, "books-bCus4", ShelfBook(QColor(50, 80, 150), NumberCover<4>), "e-book shelf: user book 4");
  Save(output, "books-bCus5", ShelfBook(QColor(50, 80, 150), NumberCover<5>), "e-book shelf: user book 5");

  Save(output, "journal-JMenu", MenuArrowGlyph(), "journal menu button arrow");
  // The six line buttons, cookie-l1 to cookie-l6, pass 1 to 6, which matches LineButtonGlyph's
  // 1-based line number.
  for (int line = 1; line <= 6; ++line)
    Save(output, "cookie-l" + std::to_string(line), LineButtonGlyph(line),
         "nougat line button " + std::to_string(line));
  Save(output, "cookie-bNewfortune", NewFortuneGlyph(), "nougat: new fortune");
}

}  // namespace artwork
