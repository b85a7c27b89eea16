/*
 * Draws picture parts used by several pictures: whole-pixel line figures, eight trigram emblems,
 * the yin-yang sign, and the Chinese names by King Wen number. DrawLineFigure, DrawTrigramEmblem
 * and DrawYinYang each save the painter state on entry and restore it on return. Pens, brushes and
 * transforms set inside them therefore never reach the caller. The emblem painters draw in fixed
 * 20 x 20 coordinates, and EmblemGrid maps that grid onto the requested box for the duration of
 * the DrawTrigramEmblem call. Line sequences come from the hexagram tables and are copied into
 * std::vector<bool>.
 */
#include "figures.h"

#include <algorithm>

#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QLinearGradient>

#include "hexagram/tables.h"

namespace artwork {
namespace {

// Draws in a 20 x 20 grid scaled onto `box`.
class EmblemGrid {
 public:
  // Translating before scaling puts grid point (x, y) at box.topLeft() plus (x * width / 20, y *
  // height / 20). With a 40 x 40 box at (10, 10), grid point (10, 10) lands at (30, 30).
  EmblemGrid(QPainter& painter, const QRectF& box) : painter_(painter) {
    painter_.save();
    painter_.translate(box.topLeft());
    painter_.scale(box.width() / 20.0, box.height() / 20.0);
    painter_.setRenderHint(QPainter::Antialiasing, true);
  }
  ~EmblemGrid() { painter_.restore(); }
  EmblemGrid(const EmblemGrid&) = delete;
  EmblemGrid& operator=(const EmblemGrid&) = delete;

 private:
  QPainter& painter_;
};

void Heaven(QPainter& p) {
  QRadialGradient sky(QPointF(8, 7), 11);
  sky.setColorAt(0, QColor(110, 170, 240));
  sky.setColorAt(1, QColor(25, 55, 150));
  p.setPen(QPen(QColor(15, 35, 100), 0.8));
  p.setBrush(sky);
  p.drawEllipse(QPointF(10, 10), 8.8, 8.8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 240, 150));
  for (const QPointF centre : {QPointF(6.5, 8), QPointF(12.5, 6), QPointF(11, 13.5)}) {
    QPolygonF star;
    star << centre + QPointF(0, -2.4) << centre + QPointF(0.6, -0.6) << centre + QPointF(2.4, 0)
         << centre + QPointF(0.6, 0.6) << centre + QPointF(0, 2.4) << centre + QPointF(-0.6, 0.6)
         << centre + QPointF(-2.4, 0) << centre + QPointF(-0.6, -0.6);
    p.drawPolygon(star);
  }
}

QPainterPath FlameShape(double scale, QPointF base) {
  QPainterPath path;
  // Maps the 20-unit flame so that its bottom tip (10, 19.5) lands on base, scaled about that
  // point. For scale 0.5 and base (10, 19), the top tip (10, 0.5) lands at (10, 9.5).
  auto at = [&](double x, double y) { return base + QPointF((x - 10) * scale, (y - 19.5) * scale); };
  path.moveTo(at(10, 0.5));
  path.cubicTo(at(12, 5), at(17, 8.5), at(16.5, 13.5));
  path.cubicTo(at(16, 17.5), at(13, 19.5), at(10, 19.5));
  path.cubicTo(at(7, 19.5), at(3.5, 17.5), at(3.5, 13.5));
  path.cubicTo(at(3.5, 10), at(6, 9), at(7, 6.5));
  path.cubicTo(at(8, 8.5), at(8.5, 9), at(8.8, 9.5));
  path.cubicTo(at(9.5, 6.5), at(10.5, 4), at(10, 0.5));
  return path;
}

void Fire(QPainter& p) {
  QLinearGradient glow(10, 0, 10, 20);
  glow.setColorAt(0, QColor(255, 120, 20));
  glow.setColorAt(1, QColor(205, 35, 15));
  p.setPen(QPen(QColor(150, 30, 10), 0.7));
  p.setBrush(glow);
  p.drawPath(FlameShape(1.0, QPointF(10, 19.5)));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 215, 60));
  p.drawPath(FlameShape(0.5, QPointF(10, 19)));
}

void Lake(QPainter& p) {
  p.setPen(QPen(QColor(60, 120, 40), 1.1, Qt::SolidLine, Qt::RoundCap));
  // The reeds are drawn before the water so that the ellipse, which starts at y 9, covers their
  // lower ends.
  p.drawLine(QPointF(3.5, 10), QPointF(3, 3));
  p.drawLine(QPointF(5.5, 10), QPointF(6.5, 4.5));
  QLinearGradient water(0, 9, 0, 19);
  water.setColorAt(0, QColor(90, 200, 200));
  water.setColorAt(1, QColor(20, 110, 130));
  p.setPen(QPen(QColor(15, 80, 95), 0.8));
  p.setBrush(water);
  p.drawEllipse(QRectF(1, 9, 18, 10));
  p.setPen(QPen(QColor(225, 250, 250), 1.0, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath ripple;
  ripple.moveTo(5, 14);
  ripple.cubicTo(7, 12.5, 8, 15.5, 10, 14);
  ripple.cubicTo(12, 12.5, 13, 15.5, 15, 14);
  p.drawPath(ripple);
}

void Wind(QPainter& p) {
  p.setPen(QPen(QColor(40, 120, 105), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Each moveTo starts a new subpath for one gust. With no brush set, the open curls are only
  // stroked, not filled.
  QPainterPath gusts;
  gusts.moveTo(1, 6);
  gusts.lineTo(12, 6);
  gusts.cubicTo(16.5, 6, 16.5, 1.2, 12.8, 1.8);
  gusts.moveTo(4, 11);
  gusts.lineTo(16, 11);
  gusts.cubicTo(20, 11, 19.5, 6.8, 16.8, 7.5);
  gusts.moveTo(1, 16);
  gusts.lineTo(10, 16);
  gusts.cubicTo(14, 16, 14, 19.8, 11, 19.2);
  p.drawPath(gusts);
}

void Mountain(QPainter& p) {
  p.setPen(QPen(QColor(60, 50, 35), 0.8));
  p.setBrush(QColor(120, 135, 95));
  p.drawPolygon(QPolygonF({QPointF(8, 19), QPointF(14, 8.5), QPointF(19.5, 19)}));
  p.setBrush(QColor(135, 105, 70));
  p.drawPolygon(QPolygonF({QPointF(0.5, 19), QPointF(8, 2.5), QPointF(15.5, 19)}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 250, 245));
  p.drawPolygon(QPolygonF({QPointF(8, 3), QPointF(5.6, 8.2), QPointF(7, 7.3), QPointF(8.2, 8.6),
                           QPointF(9.4, 7.3), QPointF(10.4, 8.2)}));
}

void Water(QPainter& p) {
  QPainterPath drop;
  drop.moveTo(10, 0.5);
  drop.cubicTo(12, 5.5, 17, 9.5, 17, 13.5);
  drop.cubicTo(17, 17.5, 14, 19.8, 10, 19.8);
  drop.cubicTo(6, 19.8, 3, 17.5, 3, 13.5);
  drop.cubicTo(3, 9.5, 8, 5.5, 10, 0.5);
  QLinearGradient deep(4, 4, 16, 20);
  deep.setColorAt(0, QColor(100, 170, 245));
  deep.setColorAt(1, QColor(20, 60, 170));
  p.setPen(QPen(QColor(15, 40, 110), 0.8));
  p.setBrush(deep);
  p.drawPath(drop);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 245, 255));
  p.drawEllipse(QRectF(6, 11.5, 2.6, 4));
}

void Thunder(QPainter& p) {
  p.setPen(QPen(QColor(130, 80, 0), 0.9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(QColor(255, 205, 30));
  p.drawPolygon(QPolygonF({QPointF(12, 0.5), QPointF(3.5, 11), QPointF(9, 11), QPointF(6.5, 19.5),
                           QPointF(16.5, 7.5), QPointF(11, 7.5), QPointF(14.5, 0.5)}));
}

void Earth(QPainter& p) {
  p.setPen(QPen(QColor(95, 60, 20), 0.8));
  p.setBrush(QColor(195, 145, 75));
  p.drawRect(QRectF(1.5, 3.5, 17, 14));
  p.setPen(QPen(QColor(120, 80, 35), 1.2));
  for (const double y : {7.0, 10.5, 14.0}) p.drawLine(QPointF(3.5, y), QPointF(16.5, y));
  p.setPen(QPen(QColor(70, 140, 40), 1.1, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 3.5), QPointF(10, 0.8));
  p.drawLine(QPointF(10, 2), QPointF(12, 0.6));
}

}  // namespace

void DrawLineFigure(QPainter& painter, const QRect& area, const std::vector<bool>& bottomFirst,
                    const LineStyle& style, const std::vector<QColor>& colours) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  const int count = static_cast<int>(bottomFirst.size());
  const int width = area.width();
  // Integer division is used, and the right piece is placed flush with the right edge, so when
  // width minus gap is odd the opening grows by one pixel. Example: width 24 with gap 4 gives
  // 10-pixel pieces at 0 to 9 and 14 to 23 within the area.
  const int sideWidth = (width - style.brokenGap) / 2;
  for (int k = 0; k < count; ++k) {
    const int fromTop = count - 1 - k;
    // Line k is drawn fromTop slots below area.top(). With bar 3, gap 2 and six lines, the bottom
    // line starts 25 pixels down and the figure is 28 pixels tall. Only the top and width of area
    // are used.
    const int top = area.top() + fromTop * (style.barHeight + style.gapHeight);
    // One colour per line is used only when the counts match exactly; otherwise the first colour
    // serves every line.
    painter.setBrush(colours.size() == bottomFirst.size() ? colours[k] : colours.front());
    if (bottomFirst[k]) {
      painter.drawRect(QRect(area.left(), top, width, style.barHeight));
    } else {
      painter.drawRect(QRect(area.left(), top, sideWidth, style.barHeight));
      painter.drawRect(QRect(area.left() + width - sideWidth, top, sideWidth, style.barHeight));
    }
  }
  painter.restore();
}

std::vector<bool> TrigramLines(int trigram) {
  const auto lines = hexagram::LinesOfTrigram(trigram);
  return std::vector<bool>(lines.begin(), lines.end());
}

std::vector<bool> HexagramLinesByKingWen(int kingWen) {
  const auto lines = hexagram::LinesOfHexagram(hexagram::InternalFromKingWen(kingWen));
  return std::vector<bool>(lines.begin(), lines.end());
}

void DrawTrigramEmblem(QPainter& painter, int trigram, const QRectF& box) {
  EmblemGrid grid(painter, box);
  switch (trigram) {
    case 0: Heaven(painter); break;
    case 1: Fire(painter); break;
    case 2: Lake(painter); break;
    case 3: Wind(painter); break;
    case 4: Mountain(painter); break;
    case 5: Water(painter); break;
    case 6: Thunder(painter); break;
    // Any value other than 0 to 6, including out-of-range ones, draws Earth.
    default: Earth(painter); break;
  }
}

void DrawYinYang(QPainter& painter, const QRectF& box, const QColor& dark, const QColor& light) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QPointF centre = box.center();
  const double r = box.width() / 2.0;
  QPainterPath darkHalf;
  // Each arc begins where the previous one ended, so the path stays one continuous outline. The
  // big arc ends at the bottom of box, where the lower half-size circle starts. That arc ends at
  // the centre, where the upper one starts.
  darkHalf.moveTo(centre.x(), centre.y() - r);
  darkHalf.arcTo(box, 90, 180);                                                      // left half, down
  darkHalf.arcTo(QRectF(centre.x() - r / 2, centre.y(), r, r), 270, 180);           // lower bulge back up
  darkHalf.arcTo(QRectF(centre.x() - r / 2, centre.y() - r, r, r), 270, -180);      // upper notch
  painter.setPen(Qt::NoPen);
  painter.setBrush(light);
  painter.drawEllipse(box);
  painter.setBrush(dark);
  painter.drawPath(darkHalf);
  // The dot radius is one seventh of r. Each dot sits at the centre of a half-size circle, inside
  // the region of the other colour.
  const double dot = r / 7.0;
  painter.drawEllipse(QPointF(centre.x(), centre.y() - r / 2), dot, dot);
  painter.setBrush(light);
  painter.drawEllipse(QPointF(centre.x(), centre.y() + r / 2), dot, dot);
  painter.setBrush(Qt::NoBrush);
  // The outline is drawn last so that it covers the edge where the fills meet the circle. Its
  // width has a floor of 0.8: for r 7 it is 0.8, and for r 28 it is 2.
  painter.setPen(QPen(dark, std::max(0.8, r / 14.0)));
  painter.drawEllipse(box);
  painter.restore();
}

QString ChineseName(int kingWen) {
  static const std::array<const char*, 64> names{
      "乾", "坤", "屯", "蒙", "需", "訟", "師", "比", "小畜", "履", "泰", "否", "同人", "大有", "謙", "豫",
      "隨", "蠱", "臨", "觀", "噬嗑", "賁", "剝", "復", "無妄", "大畜", "頤", "大過", "坎", "離", "咸", "恆",
      "遯", "大壯", "晉", "明夷", "家人", "睽", "蹇", "解", "損", "益", "夬", "姤", "萃", "升", "困", "井",
      "革", "鼎", "震", "艮", "漸", "歸妹", "豐", "旅", "巽", "兌", "渙", "節", "中孚", "小過", "既濟", "未濟"};
  // at() throws std::out_of_range for a number outside 1 to 64 instead of indexing beyond the
  // array.
  return QString::fromUtf8(names.at(static_cast<std::size_t>(kingWen - 1)));
}

}  // namespace artwork
