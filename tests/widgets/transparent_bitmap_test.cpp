/*
 * Tests TTransparentBitmap inside a parent that paints its own flat colour, so grabbed pixels that
 * match the key show that colour instead of the picture's. A PaintCounter filter on the control
 * counts paint events, which lets tests tell whether a setter repainted and whether a load waits
 * for a paint. Pictures are made with QImage and, where bytes are needed, written by Qt's BMP
 * writer. They are then passed to LoadBitMap or archive::ReadBmp as a byte span. Other tests cover
 * the default state, sizing, stretching, the mouse signals, bytes that are not a picture and the
 * reader against Qt's own pixels.
 */
#include "widgets/transparent_bitmap.h"

#include <gtest/gtest.h>

#include "support/qt_app.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QSignalSpy>
#include <QTest>

#include <climits>
#include <memory>

namespace {

using widgets::ColorCode;
using widgets::TTransparentBitmap;

const QRgb kMaroon = qRgb(128, 0, 0);
// This differs from kMaroon by one in red, so a key that matches one of them must miss the other.
const QRgb kNearMaroon = qRgb(127, 0, 0);
const QRgb kParentColour = qRgb(10, 200, 30);


// The span points into the QByteArray and is valid only while that array lives. At 688 the
// temporary array lasts to the end of the full statement.
std::span<const std::uint8_t> AsBytes(const QByteArray& data) {
  return {reinterpret_cast<const std::uint8_t*>(data.constData()),
          static_cast<std::size_t>(data.size())};
}

QByteArray BmpBytes(const QImage& image) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return data;
}

// Counts paint events of the control.
class PaintCounter : public QObject {
 public:
  int count = 0;
  // Returning false lets every event, paints included, still reach the control.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

class TransparentBitmap : public testing::Test {
 protected:
  void SetUp() override {
    parent_ = std::make_unique<QWidget>();
    parent_->resize(200, 120);
    QPalette palette = parent_->palette();
    palette.setColor(QPalette::Window, QColor(kParentColour));
    parent_->setPalette(palette);
    // Auto-fill makes the parent paint kParentColour, so it is what shows through keyed pixels.
    parent_->setAutoFillBackground(true);
    // The parent owns the control, and the raw pointer dies with parent_.
    control_ = new TTransparentBitmap(parent_.get());
    control_->move(5, 5);
    control_->installEventFilter(&paints_);
  }

  void ShowAndSettle() {
    parent_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(parent_.get()));
    // Pending first paints run here, so later paint counts start from a settled state.
    QApplication::processEvents();
  }

  // A row of maroon, near-maroon and blue pixels.
  static QImage KeyTestPicture() {
    QImage image(3, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, kMaroon);
    image.setPixel(1, 0, kNearMaroon);
    image.setPixel(2, 0, qRgb(0, 0, 255));
    return image;
  }

  std::unique_ptr<QWidget> parent_;
  TTransparentBitmap* control_ = nullptr;
  PaintCounter paints_;
};

TEST_F(TransparentBitmap, StartsEmptyAtThirtyTwoSquareWithoutKeyOrStretch) {
  EXPECT_EQ(control_->size(), QSize(32, 32));
  EXPECT_TRUE(control_->BitMap().isNull());
  // -1 means no key, and setting -1 again counts as the same key at 734.
  EXPECT_EQ(control_->TransparentColor(), -1);
  EXPECT_FALSE(control_->Stretch());
}

TEST_F(TransparentBitmap, KeyColourTakesTheParentColourOnlyOnExactMatch) {
  struct Case {
    int key;
    QRgb maroon_shows_as;
  };
  // Only an exact RGB match is keyed. A code with the top bit set is treated as a system colour
  // and matches neither maroon pixel here.
  const Case cases[] = {
      {ColorCode(128, 0, 0), kParentColour},
      {ColorCode(127, 0, 0), kMaroon},  // the key then hits the next pixel instead
      {TTransparentBitmap::kNoColor, kMaroon},
      {INT_MIN | 5, kMaroon},  // a system colour code
  };
  control_->SetBitMap(KeyTestPicture());
  for (const auto& c : cases) {
    control_->SetTransparentColor(c.key);
    const QImage shown = control_->grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0), c.maroon_shows_as) << c.key;
    // The near-maroon pixel gives way to the parent only when the key is 127,0,0.
    EXPECT_EQ(shown.pixel(1, 0), c.key == ColorCode(127, 0, 0) ? kParentColour : kNearMaroon)
        << c.key;
    EXPECT_EQ(shown.pixel(2, 0), qRgb(0, 0, 255)) << c.key;
  }
}

TEST_F(TransparentBitmap, SetBitMapTakesThePictureSizeAndZeroBecomesThirtyTwo) {
  control_->SetBitMap(QImage(60, 30, QImage::Format_RGB32));
  EXPECT_EQ(control_->size(), QSize(60, 30));
  control_->SetBitMap(QImage());
  // An empty picture gives a zero size, which becomes 32 by 32.
  EXPECT_EQ(control_->size(), QSize(32, 32));
}

TEST_F(TransparentBitmap, LoadedPictureResizesTheControlOnlyWhenPainted) {
  control_->resize(50, 22);
  ShowAndSettle();
  const int before = paints_.count;
  QImage picture(60, 30, QImage::Format_RGB32);
  picture.fill(qRgb(1, 2, 3));
  control_->LoadBitMap(AsBytes(BmpBytes(picture)));
  QApplication::processEvents();
  // Loading neither paints nor resizes yet, so the earlier 50x22 stays.
  EXPECT_EQ(paints_.count, before);
  EXPECT_EQ(control_->size(), QSize(50, 22));

  // repaint() paints synchronously, and the paint applies the loaded picture's size.
  control_->repaint();
  EXPECT_EQ(control_->size(), QSize(60, 30));
  const QImage shown = control_->grab().toImage();
  EXPECT_EQ(shown.size(), QSize(60, 30));
  EXPECT_EQ(shown.pixel(59, 29), qRgb(1, 2, 3));
}

TEST_F(TransparentBitmap, EmptyPicturePaintsWhiteWhateverTheKeyAndParentColour) {
  control_->SetBitMap(KeyTestPicture());
  control_->resize(40, 20);
  // No bytes at all give an empty picture without an exception, and the control keeps its 40x20.
  control_->LoadBitMap({});  // no bytes: empty picture, size kept
  control_->SetTransparentColor(ColorCode(255, 255, 255));
  const QImage shown = control_->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(40, 20));
  for (const QPoint p : {QPoint(0, 0), QPoint(39, 19), QPoint(20, 10)}) {
    // An empty picture paints white even though white is the key, so no key applies to it.
    EXPECT_EQ(shown.pixel(p), qRgb(255, 255, 255));
  }
}

TEST_F(TransparentBitmap, StretchScalesThePictureToTheControl) {
  QImage picture(2, 1, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(255, 0, 0));
  picture.setPixel(1, 0, qRgb(0, 0, 255));
  control_->SetBitMap(picture);
  control_->SetStretch(true);
  control_->resize(10, 4);
  const QImage shown = control_->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(10, 4));
  // Stretching 2 pixels to 10 gives each source pixel 5 columns: red covers x 0 to 4 and blue x 5
  // to 9.
  EXPECT_EQ(shown.pixel(4, 3), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(5, 0), qRgb(0, 0, 255));
}

TEST_F(TransparentBitmap, SettingAnEqualValueDoesNotRepaint) {
  control_->SetBitMap(KeyTestPicture());
  ShowAndSettle();
  struct Step {
    const char* what;
    void (*apply)(TTransparentBitmap&);
    bool repaints;
  };
  // The steps share the control's state and run in order, so "same key again" only means something
  // after "new key".
  const Step steps[] = {
      {"same key", [](TTransparentBitmap& c) { c.SetTransparentColor(-1); }, false},
      {"new key", [](TTransparentBitmap& c) { c.SetTransparentColor(ColorCode(128, 0, 0)); }, true},
      {"same key again", [](TTransparentBitmap& c) { c.SetTransparentColor(ColorCode(128, 0, 0)); }, false},
      {"same stretch", [](TTransparentBitmap& c) { c.SetStretch(false); }, false},
      {"new stretch", [](TTransparentBitmap& c) { c.SetStretch(true); }, true},
  };
  for (const auto& step : steps) {
    const int before = paints_.count;
    step.apply(*control_);
    QApplication::processEvents();
    EXPECT_EQ(paints_.count > before, step.repaints) << step.what;
  }
}

TEST_F(TransparentBitmap, LeftClickInsideEmitsClickAndPointerEvents) {
  ShowAndSettle();
  QSignalSpy clicks(control_, &TTransparentBitmap::Click);
  QSignalSpy downs(control_, &TTransparentBitmap::MouseDown);
  QSignalSpy ups(control_, &TTransparentBitmap::MouseUp);
  QTest::mouseClick(control_, Qt::LeftButton, Qt::NoModifier, QPoint(3, 4));
  // The right click gives MouseDown and MouseUp but no Click.
  QTest::mouseClick(control_, Qt::RightButton, Qt::NoModifier, QPoint(3, 4));
  EXPECT_EQ(clicks.count(), 1);
  ASSERT_EQ(downs.count(), 2);
  EXPECT_EQ(downs.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
  // The signal carries the button at argument 0 and the position at argument 2.
  EXPECT_EQ(downs.at(0).at(2).toPoint(), QPoint(3, 4));
  EXPECT_EQ(ups.count(), 2);
}

TEST_F(TransparentBitmap, BadBytesThrowAndKeepThePicture) {
  control_->SetBitMap(KeyTestPicture());
  const QByteArray not_bmp("PK\3\4 this is no picture");
  // The load throws before replacing anything, so the 3x1 picture survives.
  EXPECT_THROW(control_->LoadBitMap(AsBytes(not_bmp)), archive::BmpError);
  EXPECT_EQ(control_->BitMap().size(), QSize(3, 1));
}

// The reader against pictures written by Qt's own BMP writer.
TEST(BmpReaderAgainstQt, DecodesTheSamePixels) {
  QImage colour(7, 5, QImage::Format_RGB32);
  for (int y = 0; y < 5; ++y) {
    // Red goes up to 216 and green up to 240, and & 255 keeps blue within a byte.
    for (int x = 0; x < 7; ++x) colour.setPixel(x, y, qRgb(x * 36, y * 60, (x * y * 17) & 255));
  }
  QImage mono(48, 44, QImage::Format_Mono);
  mono.setColor(0, qRgb(0, 0, 0));
  mono.setColor(1, qRgb(255, 255, 255));
  for (int y = 0; y < 44; ++y) {
    // Alternating 4x4 squares exercise the 1-bit rows.
    for (int x = 0; x < 48; ++x) mono.setPixel(x, y, (x / 4 + y / 4) % 2);
  }
  const QImage indexed = colour.convertToFormat(QImage::Format_Indexed8);  // 8 bits per pixel
  QImage sixteen(32, 32, QImage::Format_Indexed8);  // written with 4 bits per pixel
  sixteen.setColorCount(16);
  for (int i = 0; i < 16; ++i) sixteen.setColor(i, qRgb(i * 16, 255 - i * 8, i * 3));
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) sixteen.setPixel(x, y, (x + 2 * y) % 16);
  }
  for (const QImage& original : {colour, mono, indexed, sixteen}) {
    const QByteArray file = BmpBytes(original);
    const QImage decoded = widgets::ToQImage(archive::ReadBmp(AsBytes(file)));
    // Every original is compared after conversion to RGB32, the format the decoded picture is
    // checked in.
    EXPECT_EQ(decoded, original.convertToFormat(QImage::Format_RGB32)) << original.format();
  }
}

}  // namespace
