// Turning drawn Qt images into the pictures the programs ship, and writing
// them out with a record of every file for the pictures' README.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "bmp_writer.h"

namespace artwork {

inline constexpr Rgb kMaroon{128, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kMagenta{255, 0, 255};  // key colour of the button glyphs

// The grey that key-coloured pixels become on screen; soft edges are blended
// against it so that they show no light or dark fringe there.
inline const QColor kWindowGrey(236, 236, 236);

// The sixteen colours of the classic 4-bit palette.
const std::vector<Rgb>& SixteenColours();

// A transparent, antialiasing-friendly drawing surface.
QImage NewCanvas(int width, int height);

// Transparent pixels become the key colour; partly covered pixels are blended
// against the window grey; a drawn pixel that would equal the key is nudged
// off it, so the key marks exactly the background.
TrueColourPicture FlattenOnKey(const QImage& art, Rgb key);

// An opaque drawing as it is.
TrueColourPicture Opaque(const QImage& art);

// Each pixel takes the nearest palette colour (alpha is ignored).
IndexedPicture ToPalette(const QImage& art, const std::vector<Rgb>& palette, int bitsPerPixel);

QFont PixelFont(const QString& family, int pixelSize, bool bold = false, bool italic = false);

// Fails with a clear message when a font the artwork needs is missing.
void RequireFontFamily(const QString& family);

struct PictureRecord {
  std::string path;  // relative to the repository
  int width;
  int height;
  int bitsPerPixel;
  std::string content;
};

class Output {
 public:
  explicit Output(std::filesystem::path repository) : root_(std::move(repository)) {}

  void Write(const std::string& relativePath, const IndexedPicture& picture,
             const std::string& content);
  void Write(const std::string& relativePath, const TrueColourPicture& picture,
             const std::string& content);
  // PNG for the programs' window icons.
  void WritePng(const std::string& relativePath, const QImage& image, const std::string& content);

  const std::vector<PictureRecord>& Records() const { return records_; }
  const std::filesystem::path& Root() const { return root_; }

 private:
  void Store(const std::string& relativePath, const std::vector<std::uint8_t>& bytes);

  std::filesystem::path root_;
  std::vector<PictureRecord> records_;
};

}  // namespace artwork
