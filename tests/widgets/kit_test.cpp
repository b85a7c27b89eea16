/*
 * Checks three widgets as they are shown and grabbed. For the ellipsis edit: where its button
 * sits, how the edit's text margin leaves room for it, and that clicks reach the signal only while
 * the edit is enabled. For the multi-line checkbox: that a long caption wraps to a second line and
 * that the caption as well as the box toggles it. For the fountain fill: that it paints 64 bands
 * running from the start colour to the end colour.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <QToolButton>

#include "widgets/ellipsis_edit.h"
#include "widgets/fountain_fill.h"
#include "widgets/multiline_checkbox.h"
#include "support/qt_app.h"

namespace {


class EllipsisEditTest : public ::testing::Test {
 protected:
  EllipsisEditTest() {
    edit.setGeometry(0, 0, 213, 21);
    edit.show();
    // Each emission of the signal bumps clicks, and the tests compare that count against the
    // clicks they send.
    QObject::connect(&edit, &widgets::EllipsisEdit::ElipsisClick, [this] { ++clicks; });
  }

  widgets::EllipsisEdit edit;
  int clicks = 0;
};

TEST_F(EllipsisEditTest, ButtonIsASquareInsideTheRightEndAndTheTextStopsBeforeIt) {
  QToolButton* button = edit.EllipsisButton();
  EXPECT_EQ(button->text(), "...");
  EXPECT_EQ(button->width(), button->height());
  EXPECT_LE(button->geometry().right(), edit.width() - 1);
  EXPECT_GE(button->geometry().top(), 0);
  EXPECT_LE(button->geometry().bottom(), edit.height() - 1);
  EXPECT_GT(button->x(), edit.width() / 2);
  // A right margin equal to the button width stops the typed text at the button's left edge.
  EXPECT_EQ(edit.textMargins().right(), button->width());
  // The button keeps the arrow cursor instead of the edit's text cursor.
  EXPECT_EQ(button->cursor().shape(), Qt::ArrowCursor);

  edit.resize(300, 25);
  // The button follows the right end when the edit is resized.
  EXPECT_GE(button->geometry().right(), edit.width() - 4);
  EXPECT_EQ(button->width(), button->height());
}

TEST_F(EllipsisEditTest, ButtonIsEnabledExactlyWhenTheEditIsAndRaisesTheEllipsisEvent) {
  QToolButton* button = edit.EllipsisButton();
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);

  edit.setEnabled(false);
  EXPECT_FALSE(button->isEnabled());
  QTest::mouseClick(button, Qt::LeftButton);
  // A disabled button takes the click without emitting, so the count stays at 1.
  EXPECT_EQ(clicks, 1);

  edit.setEnabled(true);
  EXPECT_TRUE(button->isEnabled());
  // Typing into the edit is not a click on the button.
  QTest::keyClicks(&edit, "abc");
  EXPECT_EQ(clicks, 1);
}

TEST(MultiLineCheckBoxTest, CaptionWrapsAndEveryPartOfTheBoxToggles) {
  widgets::MultiLineCheckBox box("Do not allow casts where primary and secondary hexagrams are the same");
  box.setGeometry(0, 0, 205, 45);
  box.show();

  const int oneLine = QFontMetrics(box.font()).height();
  // At 205 pixels the caption needs at least two lines, while at 2000 it fits on one.
  EXPECT_GE(box.heightForWidth(205), 2 * oneLine);
  EXPECT_LT(box.heightForWidth(2000), 2 * oneLine);

  // The second line of the caption, far from the box itself.
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(150, oneLine + oneLine / 2));
  EXPECT_TRUE(box.isChecked());
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(box.isChecked());
}

TEST(MultiLineCheckBoxTest, WrappedCaptionIsDrawnOnSeveralLines) {
  widgets::MultiLineCheckBox box("Prompt for centering prior to any divination function");
  box.setGeometry(0, 0, 205, 33);
  const QImage image = box.grab().toImage();
  const int oneLine = QFontMetrics(box.font()).height();
  // The bottom-right pixel is taken as background, on the assumption that no text reaches it.
  const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
  // Ink in the text column on the first and on the second line.
  auto inkInRows = [&](int top, int bottom) {
    for (int y = top; y < bottom && y < image.height(); ++y) {
      // Columns before 24 are skipped so the box itself is not counted as caption ink.
      for (int x = 24; x < image.width(); ++x) {
        if (image.pixel(x, y) != background) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(inkInRows(0, oneLine));
  EXPECT_TRUE(inkInRows(oneLine, 2 * oneLine));
}

TEST(FountainFillTest, BandsRunFromTheStartColourToTheEndColour) {
  widgets::FountainFill fill;
  fill.setGeometry(0, 0, 20, 128);
  fill.SetColours(QColor(0, 200, 100), QColor(0, 64, 64));
  fill.SetSteps(64);
  const QImage picture = fill.grab().toImage();
  EXPECT_EQ(picture.pixelColor(10, 0), QColor(0, 200, 100));
  EXPECT_EQ(picture.pixelColor(10, 127), QColor(0, 64, 64));
  // 64 bands of two rows each, every band one step darker than the one above.
  int bands = 1;
  for (int y = 1; y < 128; ++y) {
    if (picture.pixelColor(10, y) == picture.pixelColor(10, y - 1)) continue;
    ++bands;
    EXPECT_LT(picture.pixelColor(10, y).green(), picture.pixelColor(10, y - 1).green()) << y;
    EXPECT_EQ(y % 2, 0) << y;
  }
  EXPECT_EQ(bands, 64);
}

}  // namespace
