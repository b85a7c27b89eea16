// The shipped pictures: sizes, depths, key colours, and that each picture
// shows the figure its name promises.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "archive/bmp_reader.h"
#include "archive/reader.h"
#include "hexagram/tables.h"

namespace {

namespace fs = std::filesystem;

// Opaque 0xAARRGGBB pixels as the reader returns them.
constexpr std::uint32_t kMaroon = 0xFF800000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kMagenta = 0xFFFF00FF;

const fs::path kPictures = fs::path(QUILLON_SOURCE_DIR) / "resources" / "pictures";
const fs::path kCookieBitmaps = fs::path(QUILLON_SOURCE_DIR) / "resources" / "nougat" / "bitmaps";

// A missing file leaves the stream without data, so the result is empty.
std::vector<std::uint8_t> ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A missing file is reported, but decoding still runs. No bytes give an empty picture, so the
// later size checks fail rather than throw.
archive::BmpImage Load(const fs::path& path) {
  const std::vector<std::uint8_t> bytes = ReadFile(path);
  if (bytes.empty()) ADD_FAILURE() << "missing or empty: " << path;
  return archive::ReadBmp(bytes);
}

struct Expected {
  int width;
  int height;
  int bitsPerPixel;
};

// Every file of a directory with its expected format; a file on disk that
// the table lacks, or a table entry without a file, is an error.
void CheckDirectory(const fs::path& directory, const std::map<std::string, Expected>& expected,
                    const std::string& extension = ".bmp") {
  // Records each expected name found on disk, so the loop at the end can report the names that
  // have no file.
  std::map<std::string, bool> seen;
  for (const auto& entry : fs::directory_iterator(directory)) {
    // Only files with the given extension are compared; other files in the directory are ignored.
    if (entry.path().extension() != extension) continue;
    const std::string name = entry.path().filename().string();
    const auto found = expected.find(name);
    if (found == expected.end()) {
      ADD_FAILURE() << "unexpected picture " << name << " in " << directory;
      continue;
    }
    seen[name] = true;
    const archive::BmpImage image = Load(entry.path());
    EXPECT_EQ(image.width, found->second.width) << name;
    EXPECT_EQ(image.height, found->second.height) << name;
    EXPECT_EQ(image.bits_per_pixel, found->second.bitsPerPixel) << name;
  }
  for (const auto& [name, format] : expected)
    EXPECT_TRUE(seen.count(name)) << "missing picture " << name << " in " << directory;
}

// ASSERT leaves only this helper, so the calling loop goes on with the next picture.
void ExpectCornersAre(const archive::BmpImage& image, std::uint32_t key, const std::string& name) {
  ASSERT_FALSE(image.Empty()) << name;
  // The rows are top row first, so (0, height - 1) is the bottom-left corner.
  for (const auto& [x, y] : {std::pair{0, 0}, {image.width - 1, 0}, {0, image.height - 1},
                             {image.width - 1, image.height - 1}})
    EXPECT_EQ(image.Pixel(x, y), key) << name << " corner " << x << "," << y;
}

std::vector<std::string> ArchiveMembers() {
  std::vector<std::string> names;
  // The order of this list is also the member order expected in the built data archive.
  for (int trigram = 0; trigram < 8; ++trigram) names.push_back("t" + std::to_string(trigram) + ".bmp");
  for (int index = 1; index <= 64; ++index) names.push_back(std::to_string(index) + "g.bmp");
  names.push_back("splash.bmp");
  return names;
}

TEST(ShippedPictures, EveryFileHasItsSizeAndDepth) {
  std::map<std::string, Expected> archiveFiles;
  for (const std::string& name : ArchiveMembers())
    archiveFiles[name] = name[0] == 't' ? Expected{50, 22, 24}
                         : name == "splash.bmp" ? Expected{418, 313, 24}
                                                : Expected{100, 100, 24};
  CheckDirectory(kPictures / "archive", archiveFiles);

  std::map<std::string, Expected> icons{{"PickedMsg.bmp", {32, 32, 4}}, {"CustMsg.bmp", {32, 32, 4}},
                                        {"quillon.bmp", {32, 32, 24}}, {"nougat.bmp", {32, 32, 24}}};
  for (int kingWen = 1; kingWen <= 64; ++kingWen)
    icons["CH" + std::to_string(kingWen) + ".bmp"] = {32, 32, 4};
  CheckDirectory(kPictures / "icons", icons);

  std::map<std::string, Expected> buttons{{"journal-JMenu.bmp", {12, 12, 24}},
                                          {"cookie-bNewfortune.bmp", {32, 32, 24}}};
  for (const char* name : {"bbBoth", "bbPick", "bbPrimary", "bbSecondary", "bbGloss", "bbCharts", "bb7th",
                           "bbOptions", "bbHelp", "bbTutor"})
    buttons[std::string("reading-") + name + ".bmp"] = {40, 40, 24};
  for (const char* name : {"bChing", "bJournal", "bBooks", "bOptions", "bAbout", "bQuit"})
    buttons[std::string("launcher-") + name + ".bmp"] = {129, 43, 24};
  for (const char* name : {"bQuillon", "bArtofwar", "bTao", "bCus1", "bCus2", "bCus3", "bCus4", "bCus5"})
    buttons[std::string("books-") + name + ".bmp"] = {25, 25, 24};
  for (int line = 1; line <= 6; ++line) buttons["cookie-l" + std::to_string(line) + ".bmp"] = {22, 22, 24};
  CheckDirectory(kPictures / "buttons", buttons);

  std::map<std::string, Expected> cookie{{"IDB_99.bmp", {48, 48, 1}}};
  for (int kingWen = 1; kingWen <= 64; ++kingWen) cookie["IDB_" + std::to_string(kingWen) + ".bmp"] = {48, 44, 1};
  CheckDirectory(kCookieBitmaps, cookie);
}

TEST(ShippedPictures, KeyColoursSurroundTheDrawings) {
  for (int trigram = 0; trigram < 8; ++trigram) {
    const std::string name = "t" + std::to_string(trigram) + ".bmp";
    ExpectCornersAre(Load(kPictures / "archive" / name), kMaroon, name);
  }
  for (int index = 1; index <= 64; ++index) {
    const std::string name = std::to_string(index) + "g.bmp";
    ExpectCornersAre(Load(kPictures / "archive" / name), kWhite, name);
  }
  for (const char* name : {"PickedMsg.bmp", "CustMsg.bmp"}) ExpectCornersAre(Load(kPictures / "icons" / name), kWhite, name);
  // Every file in the buttons directory is checked, whatever its name; its bottom-left pixel must
  // be magenta.
  for (const auto& entry : fs::directory_iterator(kPictures / "buttons")) {
    const archive::BmpImage image = Load(entry.path());
    ASSERT_FALSE(image.Empty());
    EXPECT_EQ(image.Pixel(0, image.height - 1), kMagenta) << entry.path().filename();
  }
}

// The figure in a picture, read at the middle of each line's opening:
// true where that pixel is drawn (a solid line), bottom line first.
using Figure = std::vector<bool>;
// Steps up from bottomLineY by lineStep until six lines are read or y falls below 0. With 91 and
// 6, y runs 91, 85, 79, 73, 67, 61.
Figure ReadFigure(const archive::BmpImage& image, int openingX, int bottomLineY, int lineStep,
                  std::uint32_t openingColour) {
  Figure lines;
  for (int y = bottomLineY; static_cast<int>(lines.size()) < 6 && y >= 0; y -= lineStep)
    lines.push_back(image.Pixel(openingX, y) != openingColour);
  return lines;
}

// The figure is compared with ReadFigure's output, so the lines must be in the same bottom-first
// order.
Figure ExpectedFigure(int internalIndex) {
  const auto lines = hexagram::LinesOfHexagram(internalIndex);
  return Figure(lines.begin(), lines.end());
}

TEST(ShippedPictures, TrigramPicturesShowTheirLinesBottomUp) {
  for (int trigram = 0; trigram < 8; ++trigram) {
    const archive::BmpImage image = Load(kPictures / "archive" / ("t" + std::to_string(trigram) + ".bmp"));
    ASSERT_FALSE(image.Empty());
    const auto expected = hexagram::LinesOfTrigram(trigram);
    for (int line = 0; line < 3; ++line) {
      const int y = 17 - 7 * line;  // middle row of the line
      // x 36 lies in the opening, so it shows the line's kind; x 26 lies on the bar, so it must be
      // drawn for every line.
      EXPECT_EQ(image.Pixel(36, y) != kMaroon, expected[static_cast<std::size_t>(line)])
          << "t" << trigram << ".bmp line " << line + 1;
      EXPECT_NE(image.Pixel(26, y), kMaroon) << "t" << trigram << ".bmp line " << line + 1;
    }
  }
}

TEST(ShippedPictures, PictogramsAreNumberedByInternalIndex) {
  for (int index = 1; index <= 64; ++index) {
    const archive::BmpImage image = Load(kPictures / "archive" / (std::to_string(index) + "g.bmp"));
    ASSERT_FALSE(image.Empty());
    // The opening colour is taken from the picture itself at (73, 57), not from a constant.
    const std::uint32_t seal = image.Pixel(73, 57);
    EXPECT_EQ(ReadFigure(image, 85, 91, 6, seal), ExpectedFigure(index)) << index << "g.bmp";
  }
}

TEST(ShippedPictures, PickerIconsAreNumberedByKingWen) {
  for (int kingWen = 1; kingWen <= 64; ++kingWen) {
    const archive::BmpImage image = Load(kPictures / "icons" / ("CH" + std::to_string(kingWen) + ".bmp"));
    ASSERT_FALSE(image.Empty());
    // Icons are named by King Wen number, so that number is converted before the lines are looked
    // up.
    EXPECT_EQ(ReadFigure(image, 15, 28, 5, kWhite), ExpectedFigure(hexagram::InternalFromKingWen(kingWen)))
        << "CH" << kingWen << ".bmp";
  }
}

// Four-pixel bars with four-pixel gaps, top line at the top; a broken bar
// is 20 black, 8 white and 20 black pixels.
TEST(ShippedPictures, CookieBitmapsAreExactBarFigures) {
  for (int kingWen = 1; kingWen <= 64; ++kingWen) {
    const std::string name = "IDB_" + std::to_string(kingWen) + ".bmp";
    const std::vector<std::uint8_t> bytes = ReadFile(kCookieBitmaps / name);
    // 414 bytes is 14 + 40 + 8 bytes of headers and a two-colour table, plus 44 rows of 48 one-bit
    // pixels padded to 8 bytes each (352).
    EXPECT_EQ(bytes.size(), 414u) << name;
    const archive::BmpImage image = archive::ReadBmp(bytes);
    ASSERT_EQ(image.width, 48);
    ASSERT_EQ(image.height, 44);
    EXPECT_EQ(image.palette, (std::vector<std::uint32_t>{kBlack, kWhite})) << name;
    const Figure lines = ExpectedFigure(hexagram::InternalFromKingWen(kingWen));
    int wrongPixels = 0;
    for (int y = 0; y < 44; ++y) {
      const int line = 6 - y / 8;
      const bool onBar = y % 8 < 4;
      for (int x = 0; x < 48; ++x) {
        const bool inOpening = x >= 20 && x < 28;
        // A solid line also fills the opening at x 20 to 27. A broken line leaves those 8 pixels
        // white between two runs of 20 black pixels.
        const bool black = onBar && (lines[static_cast<std::size_t>(line - 1)] || !inOpening);
        wrongPixels += image.Pixel(x, y) != (black ? kBlack : kWhite);
      }
    }
    EXPECT_EQ(wrongPixels, 0) << name;
  }
}

TEST(ShippedPictures, CookieQuestionMarkIsBlackOnWhite) {
  const std::vector<std::uint8_t> bytes = ReadFile(kCookieBitmaps / "IDB_99.bmp");
  // 62 header and table bytes plus 48 rows of 8 bytes gives 446.
  EXPECT_EQ(bytes.size(), 446u);
  const archive::BmpImage image = archive::ReadBmp(bytes);
  ExpectCornersAre(image, kWhite, "IDB_99.bmp");
  int black = 0;
  for (std::uint32_t pixel : image.pixels) black += pixel == kBlack;
  // The black pixel count must lie strictly between 100 and half of the 2304 pixels.
  EXPECT_GT(black, 100);
  EXPECT_LT(black, 48 * 48 / 2);
}

TEST(DataArchive, HoldsTheCommittedPicturesInOrder) {
  const std::string path = (fs::path(QUILLON_BINARY_DIR) / "bin" / "quillon.bin").string();
  const std::vector<std::string> expected = ArchiveMembers();
  std::vector<std::string> listed;
  // Member names must match ArchiveMembers in order, and each member must be byte for byte the
  // same as its committed file.
  for (const archive::TArchiveEntry& entry : archive::ListArchive(path)) listed.push_back(entry.FullName());
  EXPECT_EQ(listed, expected);
  for (const std::string& name : expected) {
    std::vector<std::uint8_t> bytes;
    archive::LoadArchiveMember(path, name, bytes);
    EXPECT_EQ(bytes, ReadFile(kPictures / "archive" / name)) << name;
  }
}

}  // namespace
