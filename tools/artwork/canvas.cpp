/*
 * Turns finished Qt drawings into the picture structures the BMP encoder takes, and writes every
 * encoded file under the repository root. FlattenOnKey, Opaque and ToPalette read an image pixel
 * by pixel, top row first, into a TrueColourPicture or an IndexedPicture. Output then encodes that
 * picture, stores the bytes at the root joined with the relative path, and appends a
 * PictureRecord. Records keep the order of the write calls. A record is added only after Store
 * returns, since Store throws on failure.
 */
#include "canvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontDatabase>
#include <QPainter>
#include <fstream>
#include <stdexcept>

namespace artwork {
namespace {

// Composites one premultiplied pixel over an opaque backdrop. Each channel is the premultiplied
// value plus the backdrop scaled by the uncovered share, and the +127 rounds to nearest. Example:
// half-covered red 128 (alpha 128, premultiplied 64) over grey 236 gives (64*255 + 236*127 + 127)
// / 255 = 182. A fully covered pixel keeps its own value.
Rgb Blend(QRgb pixel, const QColor& backdrop) {
  const int alpha = qAlpha(pixel);
  auto channel = [alpha](int premultiplied, int under) {
    return static_cast<std::uint8_t>((premultiplied * 255 + under * (255 - alpha) + 127) / 255);
  };
  return {channel(qRed(pixel), backdrop.red()), channel(qGreen(pixel), backdrop.green()),
          channel(qBlue(pixel), backdrop.blue())};
}

// Only an exact match with the key is changed, by one step of green, so the colour looks the same
// but differs from the key: magenta (255, 0, 255) becomes (255, 1, 255) and white becomes (255,
// 254, 255).
Rgb NudgedOffKey(Rgb colour, Rgb key) {
  if (!(colour == key)) return colour;
  colour.green = colour.green > 0 ? colour.green - 1 : 1;
  return colour;
}

// Weighted squared distance that counts green most and blue least. Only comparisons are made, so
// no square root is needed, and the largest value, 9 * 255 * 255, fits in an int.
int DistanceSquared(const Rgb& a, const Rgb& b) {
  const int dr = a.red - b.red, dg = a.green - b.green, db = a.blue - b.blue;
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

const std::vector<Rgb>& SixteenColours() {
  static const std::vector<Rgb> palette{
      {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
      {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
      {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
      {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
  return palette;
}

QImage NewCanvas(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

TrueColourPicture FlattenOnKey(const QImage& art, Rgb key) {
  const QImage source = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  TrueColourPicture picture{source.width(), source.height(), {}};
  picture.pixels.reserve(static_cast<std::size_t>(source.width()) * source.height());
  constexpr int kFaintest = 20;  // below this coverage a pixel counts as background
  for (int y = 0; y < source.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    for (int x = 0; x < source.width(); ++x) {
      const QRgb pixel = line[x];
      // Nearly transparent pixels (alpha 0 to 19) become exactly the key. Every other pixel is
      // blended onto window grey and then kept off the key, so the key colour appears only where
      // nothing was drawn.
      picture.pixels.push_back(qAlpha(pixel) < kFaintest ? key
                                                        : NudgedOffKey(Blend(pixel, kWindowGrey), key));
    }
  }
  return picture;
}

TrueColourPicture Opaque(const QImage& art) {
  const QImage source = art.convertToFormat(QImage::Format_RGB32);
  TrueColourPicture picture{source.width(), source.height(), {}};
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) {
      const QRgb pixel = source.pixel(x, y);
      picture.pixels.push_back({static_cast<std::uint8_t>(qRed(pixel)),
                                static_cast<std::uint8_t>(qGreen(pixel)),
                                static_cast<std::uint8_t>(qBlue(pixel))});
    }
  return picture;
}

IndexedPicture ToPalette(const QImage& art, const std::vector<Rgb>& palette, int bitsPerPixel) {
  const QImage source = art.convertToFormat(QImage::Format_RGB32);
  IndexedPicture picture{source.width(), source.height(), bitsPerPixel, palette, {}};
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) {
      const QRgb pixel = source.pixel(x, y);
      const Rgb colour{static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
                       static_cast<std::uint8_t>(qBlue(pixel))};
      // Each pixel scans the whole palette. The comparison is strict, so on a tie the lower index
      // wins, and an exact match at distance 0 is always chosen. Example with SixteenColours: grey
      // (100, 100, 100) is 7056 from (128, 128, 128) against 90000 from black, so it takes index
      // 8.
      std::size_t best = 0;
      for (std::size_t i = 1; i < palette.size(); ++i)
        if (DistanceSquared(palette[i], colour) < DistanceSquared(palette[best], colour)) best = i;
      picture.indexes.push_back(static_cast<std::uint8_t>(best));
    }
  return picture;
}

QFont PixelFont(const QString& family, int pixelSize, bool bold, bool italic) {
  // The check comes first because QFont would otherwise substitute another family without any
  // error, and the pictures would change.
  RequireFontFamily(family);
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

void RequireFontFamily(const QString& family) {
  if (!QFontDatabase::families().contains(family))
    throw std::runtime_error("font family \"" + family.toStdString() +
                             "\" is not installed (see resources/pictures/README.md)");
}

void Output::Write(const std::string& relativePath, const IndexedPicture& picture,
                   const std::string& content) {
  // Store throws on any failure, so the record below is added only for a file that was written.
  Store(relativePath, EncodeBmp(picture));
  records_.push_back({relativePath, picture.width, picture.height, picture.bitsPerPixel, content});
}

void Output::Write(const std::string& relativePath, const TrueColourPicture& picture,
                   const std::string& content) {
  Store(relativePath, EncodeBmp(picture));
  records_.push_back({relativePath, picture.width, picture.height, 24, content});
}

void Output::WritePng(const std::string& relativePath, const QImage& image,
                      const std::string& content) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The PNG is encoded in memory so that it goes through Store like the BMP files. Converting to
  // non-premultiplied ARGB32 keeps the alpha channel in the saved file.
  if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG"))
    throw std::runtime_error("cannot encode " + relativePath + " as PNG");
  Store(relativePath, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  records_.push_back({relativePath, image.width(), image.height(), 32, content});
}

void Output::Store(const std::string& relativePath, const std::vector<std::uint8_t>& bytes) {
  const std::filesystem::path target = root_ / relativePath;
  std::filesystem::create_directories(target.parent_path());
  std::ofstream file(target, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + target.string());
}

}  // namespace artwork
