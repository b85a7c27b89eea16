// Balloon hints as they appear: which window shows a hint, where it goes, how it
// looks (grabbed from the offscreen platform) and what takes it away.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include "platform/application.h"
#include "support/qt_app.h"
#include "widgets/balloon_hint.h"

namespace widgets {
namespace {

using enum BalloonPosition;

const QString kLongHint =
    "Casts both the primary and secondary hexagrams, producing a complete reading. This is the normal mode, and "
    "the one to use when you are not sure which to pick.";

QRect ScreenRect() { return QGuiApplication::primaryScreen()->geometry(); }

TBalloonHintWindow* VisibleBalloon() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* balloon = qobject_cast<TBalloonHintWindow*>(widget);
    if (balloon != nullptr && balloon->isVisible()) return balloon;
  }
  return nullptr;
}

QLabel* VisibleToolTip() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->inherits("QTipLabel") && widget->isVisible()) return qobject_cast<QLabel*>(widget);
  }
  return nullptr;
}

// What the application does when the pointer has rested on `widget`.
void RestOn(QWidget& widget, QPoint at = {5, 5}) {
  QHelpEvent event(QEvent::ToolTip, at, widget.mapToGlobal(at));
  QApplication::sendEvent(&widget, &event);
}

// The launcher's component: black border, white body, bold 11-pixel lettering,
// a third of the screen at most, below and right of the pointer.
void SetUpLikeTheLauncher(TBalloonBase& settings) {
  settings.SetStyle(BalloonStyle::hsCustom);
  settings.SetBorderColor(Qt::black);
  settings.SetColor(Qt::white);
  QFont font("Helv");
  font.setPixelSize(11);
  font.setBold(true);
  settings.SetFont(font);
  settings.SetFontColor(Qt::black);
  settings.SetMaxWidth(-3);
  settings.SetPosition(bpBelowRight);
}

bool Clear(QRgb pixel) { return qAlpha(pixel) == 0; }
bool Black(QRgb pixel) { return qAlpha(pixel) == 255 && qGray(pixel) < 40; }
bool White(QRgb pixel) { return qAlpha(pixel) == 255 && qGray(pixel) > 240; }

class BalloonHintTest : public ::testing::Test {
 protected:
  BalloonHintTest() {
    SetUpLikeTheLauncher(settings);
    for (QWidget* widget : {&control, &other}) {
      widget->setToolTip(kLongHint);
      widget->show();
    }
    control.setGeometry(100, 100, 120, 40);
    other.setGeometry(100, 300, 120, 40);
    for (QWidget* widget : {&control, &other}) EXPECT_TRUE(QTest::qWaitForWindowExposed(widget));
    QCoreApplication::processEvents();  // their first paint done
    platform::SetHintsEnabled(true);
  }
  ~BalloonHintTest() override { platform::SetHintsEnabled(false); }

  QPoint Centre() const { return ScreenRect().center(); }

  TBalloonBase settings;
  QWidget control;
  QWidget other;
};

TEST_F(BalloonHintTest, TheComponentShowsEveryHintAsABalloonUntilSwitchedOffOrDestroyed) {
  QPlainTextEdit memo;
  memo.setToolTip("Notes for this cast.");
  memo.setGeometry(300, 100, 200, 100);
  memo.show();
  {
    TBalloonHint BH1;
    RestOn(control);
    ASSERT_NE(VisibleBalloon(), nullptr);
    EXPECT_EQ(VisibleBalloon()->Text(), kLongHint);
    // Inside a memo the pointer is over its inner part, which has no hint of its own.
    RestOn(*memo.viewport());
    ASSERT_NE(VisibleBalloon(), nullptr);
    EXPECT_EQ(VisibleBalloon()->Text(), "Notes for this cast.");
    EXPECT_EQ(VisibleToolTip(), nullptr);

    platform::SetHintsEnabled(false);
    EXPECT_EQ(VisibleBalloon(), nullptr);
    RestOn(control);
    EXPECT_EQ(VisibleBalloon(), nullptr);
    platform::SetHintsEnabled(true);

    BH1.SetActive(false);
    EXPECT_EQ(platform::CurrentHintPresenter(), nullptr);
    BH1.SetActive(true);
    RestOn(control);
    EXPECT_NE(VisibleBalloon(), nullptr);
    EXPECT_EQ(VisibleToolTip(), nullptr);
  }
  // The only component gone: the platform's own hints again.
  EXPECT_EQ(VisibleBalloon(), nullptr);
  EXPECT_EQ(platform::CurrentHintPresenter(), nullptr);
  RestOn(*memo.viewport());
  ASSERT_NE(VisibleToolTip(), nullptr);
  EXPECT_TRUE(VisibleToolTip()->text().contains("Notes for this cast."));
}

TEST_F(BalloonHintTest, TheNewestComponentsSettingsApplyAndAnOlderOneTakesOverWhenItGoes) {
  // One line whatever the shadow, so only the shadow changes the height.
  for (QWidget* widget : {&control, &other}) widget->setToolTip("Casts a reading.");
  TBalloonHint first;
  {
    TBalloonHint second;
    second.SetShadowDepth(16);
    RestOn(control);
    ASSERT_NE(VisibleBalloon(), nullptr);
    const int deep = VisibleBalloon()->height();
    second.SetShadowDepth(4);  // from the next hint on
    RestOn(other);
    ASSERT_NE(VisibleBalloon(), nullptr);
    EXPECT_EQ(deep - VisibleBalloon()->height(), 12);
  }
  EXPECT_NE(platform::CurrentHintPresenter(), nullptr);
  RestOn(control);
  ASSERT_NE(VisibleBalloon(), nullptr);
  const int shadowOf8 = VisibleBalloon()->height();
  first.SetShadowDepth(0);
  RestOn(other);
  ASSERT_NE(VisibleBalloon(), nullptr);
  EXPECT_EQ(shadowOf8 - VisibleBalloon()->height(), 8);
}

TEST_F(BalloonHintTest, PlacedBelowRightAndTurnedAtEachScreenEdge) {
  const QRect screen = ScreenRect();
  struct Case {
    QPoint pointer;
    BalloonPosition direction;
    QPoint tipCorner;  // 0 or 1 for each of x and y: which corner of the window, less the shadow, the tip is at
  };
  const Case cases[] = {
      {screen.center(), bpBelowRight, {0, 0}},
      {{screen.right() - 5, screen.center().y()}, bpBelowLeft, {1, 0}},
      {{screen.right() - 5, screen.bottom() - 5}, bpAboveLeft, {1, 1}},
      {{screen.center().x(), screen.bottom() - 5}, bpAboveRight, {0, 1}},
  };
  for (const Case& c : cases) {
    TBalloonHintWindow balloon(&settings);
    ASSERT_TRUE(balloon.ShowHint(c.pointer, kLongHint));
    EXPECT_EQ(balloon.Direction(), c.direction);
    const QRect placed = balloon.geometry();
    EXPECT_TRUE(screen.contains(placed)) << c.pointer.x() << "," << c.pointer.y();
    // The corner with the tail touches the pointer.
    const QPoint corner(c.tipCorner.x() ? placed.right() + 1 : placed.left(),
                        c.tipCorner.y() ? placed.bottom() + 1 : placed.top());
    EXPECT_LE((corner - c.pointer).manhattanLength(), 2) << c.pointer.x() << "," << c.pointer.y();
    // The tip is drawn: the outline reaches that corner, short of the shadow.
    const QImage picture = balloon.grab().toImage();
    const QPoint tip(c.tipCorner.x() ? picture.width() - 8 : 0, c.tipCorner.y() ? picture.height() - 8 : 0);
    EXPECT_TRUE(Black(picture.pixel(tip))) << c.pointer.x() << "," << c.pointer.y();
    // Tail and body are one: no outline across the tail where it meets the body.
    const QPoint baseMiddle(c.tipCorner.x() ? picture.width() - 8 - 31 : 31,
                            c.tipCorner.y() ? picture.height() - 8 - 20 : 19);
    EXPECT_TRUE(White(picture.pixel(baseMiddle))) << c.pointer.x() << "," << c.pointer.y();
  }
}

TEST_F(BalloonHintTest, WidthIsAtLeast59AndAtMostAThirdOfTheScreen) {
  TBalloonHintWindow balloon(&settings);
  balloon.ShowHint(Centre(), "Go");
  EXPECT_EQ(balloon.width(), 59);

  balloon.ShowHint(Centre(), kLongHint);
  EXPECT_LE(balloon.width(), ScreenRect().width() / 3);
  EXPECT_GT(balloon.width(), ScreenRect().width() / 3 - 40);  // wrapped close to the limit
  EXPECT_GT(balloon.height(), 4 * QFontMetrics(settings.Font()).height());

  settings.SetMaxWidth(100000);  // no more than the screen
  EXPECT_EQ(settings.MaxWidth(), ScreenRect().width());
}

TEST_F(BalloonHintTest, BodyTailOutlineTextAndShadowAsGrabbed) {
  struct Case {
    BalloonShape shape;
    BalloonShadowStyle shadow;
  };
  for (const Case& c : {Case{BalloonShape::bsRoundRect, BalloonShadowStyle::ssShaded},
                        Case{BalloonShape::bsRectangle, BalloonShadowStyle::ssSolid}}) {
    settings.SetShape(c.shape);
    settings.SetShadowStyle(c.shadow);
    TBalloonHintWindow balloon(&settings);
    balloon.ShowHint(Centre(), kLongHint);
    const QImage picture = balloon.grab().toImage();
    const int w = picture.width();
    const int h = picture.height();
    const int middle = h / 2;
    // Below right: the body runs from (15, 19) to the shadow's 8 pixels before the far edges.
    EXPECT_TRUE(Black(picture.pixel(0, 0)));          // the tail's tip
    EXPECT_TRUE(Clear(picture.pixel(3, middle)));      // beside the body, under the tail
    EXPECT_TRUE(Black(picture.pixel(15, middle)));     // the outline
    EXPECT_TRUE(White(picture.pixel(17, middle)));     // the body, left of the text
    EXPECT_TRUE(Clear(picture.pixel(w - 1, 19 + 2)));  // the shadow starts 8 pixels lower
    // The lower left corner of the body: cut round or square.
    EXPECT_EQ(Clear(picture.pixel(15, h - 8 - 1)), c.shape == BalloonShape::bsRoundRect);
    // The shadow right of the body: a checkerboard of black and see-through, or black.
    for (int x = w - 8; x < w; ++x) {
      const bool dark = (x + middle) % 2 == 0 || c.shadow == BalloonShadowStyle::ssSolid;
      EXPECT_TRUE(dark ? Black(picture.pixel(x, middle)) : Clear(picture.pixel(x, middle))) << x;
    }
    // The text, inside the body less its margin of 9.
    int inked = 0;
    for (int y = 19 + 9; y < h - 8 - 9; ++y) {
      for (int x = 15 + 9; x < w - 8 - 9; ++x) inked += Black(picture.pixel(x, y)) ? 1 : 0;
    }
    EXPECT_GT(inked, 200);
    for (int y = 19 + 2; y < 19 + 8; ++y) EXPECT_TRUE(White(picture.pixel(w / 2, y))) << y;
  }
}

TEST_F(BalloonHintTest, WithoutShadowTheWindowIsTheBalloonAndItsTailAllowance) {
  settings.SetShadowDepth(0);
  TBalloonHintWindow balloon(&settings);
  balloon.ShowHint(Centre(), "Go");
  const QImage picture = balloon.grab().toImage();
  const int oneLine = QFontMetrics(settings.Font()).boundingRect(QRect(0, 0, 500, 500), Qt::TextWordWrap, "Go").height();
  ASSERT_EQ(picture.size(), QSize(59, oneLine + 38));
  EXPECT_TRUE(Black(picture.pixel(58, picture.height() / 2)));  // the right outline on the last column
  EXPECT_TRUE(Black(picture.pixel(30, picture.height() - 1)));  // the bottom outline on the last row
  EXPECT_TRUE(White(picture.pixel(57, picture.height() / 2)));
}

TEST_F(BalloonHintTest, NoHintWhileAMouseButtonIsDown) {
  TBalloonHintWindow balloon(&settings);
  QTest::mousePress(&control, Qt::LeftButton, {}, {10, 10});
  EXPECT_FALSE(balloon.ShowHint(control.mapToGlobal(QPoint(10, 10)), kLongHint, &control));
  EXPECT_FALSE(balloon.isVisible());
  QTest::mouseRelease(&control, Qt::LeftButton, {}, {10, 10});
  EXPECT_TRUE(balloon.ShowHint(control.mapToGlobal(QPoint(10, 10)), kLongHint, &control));
  EXPECT_TRUE(balloon.isVisible());
}

TEST_F(BalloonHintTest, AKeyAClickThePointerLeavingOrTheTimeUpTakesTheHintAway) {
  TBalloonHintWindow balloon(&settings);
  const QPoint onControl = control.mapToGlobal(QPoint(10, 10));
  balloon.ShowHint(onControl, kLongHint, &control);
  QTest::keyClick(&control, Qt::Key_Space);
  EXPECT_FALSE(balloon.isVisible());

  balloon.ShowHint(onControl, kLongHint, &control);
  QTest::mouseClick(&other, Qt::LeftButton, {}, {5, 5});
  EXPECT_FALSE(balloon.isVisible());

  balloon.ShowHint(onControl, kLongHint, &control);
  QTest::mouseMove(&control, {30, 20});  // still on the control
  EXPECT_TRUE(balloon.isVisible());
  QTest::mouseMove(&other, {30, 20});
  EXPECT_FALSE(balloon.isVisible());

  balloon.ShowHint(onControl, kLongHint, &control, 30);
  EXPECT_TRUE(balloon.isVisible());
  QTest::qWait(150);
  EXPECT_FALSE(balloon.isVisible());
}

TEST_F(BalloonHintTest, AnUnshapedBalloonGoesOnTheSecondMoveOrARepaintBeneathIt) {
  settings.SetBehavior(BalloonBehaviorFlag::bbNoShowMouseDown | BalloonBehaviorFlag::bbHideOnPaint);
  TBalloonHintWindow balloon(&settings);
  const QPoint onControl = control.mapToGlobal(QPoint(10, 10));
  balloon.ShowHint(onControl, kLongHint, &control);
  EXPECT_FALSE(balloon.Shaped());
  QTest::mouseMove(&control, {11, 10});
  EXPECT_TRUE(balloon.isVisible());
  QTest::mouseMove(&control, {12, 10});
  EXPECT_FALSE(balloon.isVisible());

  balloon.ShowHint(onControl, kLongHint, &control);
  other.repaint();  // nowhere near the balloon
  EXPECT_TRUE(balloon.isVisible());
  control.repaint();  // beneath it
  EXPECT_FALSE(balloon.isVisible());
}

}  // namespace
}  // namespace widgets
