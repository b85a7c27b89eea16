// Drawing pieces shared by several pictures: line figures, trigram emblems,
// the yin-yang sign and the hexagrams' Chinese names.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>
#include <array>
#include <vector>

namespace artwork {

inline const QString kCjkFamily = QStringLiteral("Noto Serif CJK TC");
inline const QString kSansFamily = QStringLiteral("Liberation Sans");
inline const QString kSerifFamily = QStringLiteral("Liberation Serif");

struct LineStyle {
  int barHeight;
  int gapHeight;
  int brokenGap;  // width of the opening in a broken line
};

// Lines are given bottom first and drawn with the bottom line at the bottom
// of `area`, in whole pixels. `colours` holds one colour for all lines or one
// per line, bottom first.
void DrawLineFigure(QPainter& painter, const QRect& area, const std::vector<bool>& bottomFirst,
                    const LineStyle& style, const std::vector<QColor>& colours);

std::vector<bool> TrigramLines(int trigram);
std::vector<bool> HexagramLinesByKingWen(int kingWen);

// The image of each trigram (heaven, fire, lake, wind, mountain, water,
// thunder, earth), drawn to fill `box`.
void DrawTrigramEmblem(QPainter& painter, int trigram, const QRectF& box);

void DrawYinYang(QPainter& painter, const QRectF& box, const QColor& dark, const QColor& light);

// The traditional name of King Wen hexagram 1..64 in Chinese characters.
QString ChineseName(int kingWen);

}  // namespace artwork
