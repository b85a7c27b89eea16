/*
 * Tests TMenuform, the launcher window, along with the reading window, about box, options dialog
 * and balloon hints it works with. LauncherTest points the settings at a temp file and the archive
 * at the built quillon.bin, so the about box can load its picture. ScriptedUi records help calls,
 * messages and modal dialogs, and modal scripts decide how each modal dialog ends. Tests that hand
 * over between windows wire both ways with SetReadingWindow and SetLauncher first, since the Ching
 * button hides the launcher and shows the reading window.
 */
#include "shell/launcher_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "platform/qt_ui.h"
#include "reading/reading_window.h"
#include "settings/options_dialog.h"
#include "shell/about_box.h"
#include "settings/settings.h"
#include "settings/startup.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "widgets/balloon_hint.h"
#include "widgets/glyphs.h"
#include "widgets/label_effect.h"

namespace shell {
namespace {

using testing_support::ScriptedUi;
using testing_support::TempDir;

class LauncherTest : public ::testing::Test {
 protected:
  LauncherTest() {
    app.paths.SettingsFile = dir.File("quillon.ini");
    app.paths.ArchivePath = std::string(QUILLON_BINARY_DIR) + "/bin/quillon.bin";
  }
  TempDir dir;
  ScriptedUi ui;
  settings::AppState app;
};

// The default place is 10,10. Quit hides the window and stores MenuLeft and MenuTop, which the
// next launcher opens at.
TEST_F(LauncherTest, OpensAtItsStoredPlaceAndStoresItOnClose) {
  {
    TMenuform launcher(app);
    launcher.show();
    EXPECT_EQ(launcher.pos(), QPoint(10, 10));
    EXPECT_EQ(launcher.windowTitle(), "Menu");
    EXPECT_EQ(launcher.size(), QSize(128, 264));
    launcher.move(300, 200);
    QTest::mouseClick(launcher.bQuit, Qt::LeftButton);
    EXPECT_FALSE(launcher.isVisible());
  }
  const settings::ProfileFile profile(app.paths.SettingsFile);
  EXPECT_EQ(profile.ReadInt(settings::kWindowSection, "MenuLeft", 0), 300);
  EXPECT_EQ(profile.ReadInt(settings::kWindowSection, "MenuTop", 0), 200);
  TMenuform next(app);
  next.show();
  EXPECT_EQ(next.pos(), QPoint(300, 200));
}

// Three close-and-reopen cycles must each land at 10,10, so storing and restoring must not shift
// the window by the frame's size.
TEST_F(LauncherTest, KeepsItsPlaceOverRepeatedStarts) {
  for (int start = 0; start < 3; ++start) {
    TMenuform launcher(app);
    launcher.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&launcher));
    EXPECT_EQ(launcher.frameGeometry().topLeft(), QPoint(10, 10)) << "start " << start;
    launcher.close();
  }
}

// -70 becomes 0 and 6 stays, so only the part off the screen is corrected, each axis on its own.
TEST_F(LauncherTest, AStoredPlaceOffTheScreenIsBroughtBackJustEnough) {
  settings::ProfileFile profile(app.paths.SettingsFile);
  profile.WriteString(settings::kWindowSection, "MenuLeft", "-70");
  profile.WriteString(settings::kWindowSection, "MenuTop", "6");
  TMenuform launcher(app);
  launcher.show();
  EXPECT_EQ(launcher.pos(), QPoint(0, 6));
}

TEST_F(LauncherTest, RestoringFromMinimisedKeepsWhereTheUserMovedIt) {
  TMenuform launcher(app);
  launcher.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&launcher));
  launcher.move(300, 200);
  launcher.showMinimized();
  // The waits let the window system finish minimising and restoring before the position is read.
  QTest::qWait(20);
  launcher.showNormal();
  QTest::qWait(20);
  EXPECT_EQ(launcher.pos(), QPoint(300, 200));
}

// Moving without closing stores nothing, so when the reading window closes, the launcher comes
// back at the stored 10,10. The journal text is kept across the close and is still there on the
// next hand-over.
TEST_F(LauncherTest, HandsOverWithTheReadingWindow) {
  TMenuform launcher(app);
  reading::TChingform reading(app);
  launcher.SetReadingWindow(&reading);
  reading.SetLauncher(&launcher);
  launcher.show();
  launcher.move(400, 300);  // moved but not closed: the stored place still holds
  QTest::mouseClick(launcher.bChing, Qt::LeftButton);
  EXPECT_TRUE(reading.isVisible());
  EXPECT_FALSE(launcher.isVisible());
  reading.Journal->setPlainText("notes");
  reading.close();
  EXPECT_TRUE(launcher.isVisible());
  EXPECT_EQ(launcher.pos(), QPoint(10, 10));
  QTest::mouseClick(launcher.bChing, Qt::LeftButton);
  EXPECT_EQ(reading.Journal->toPlainText(), "notes");
}

// An error while the launcher is hidden: the box belongs to the reading
// window, and closing it leaves the program running.
TEST_F(LauncherTest, ClosingAnErrorBoxKeepsTheProgramRunning) {
  // Runs a real event loop. The first timer raises the error through the real QtUi, and a nested
  // timer finds and accepts the modal box and records its parent. A third timer ends the loop with
  // 7, so any other return means the application quit when the box closed.
  TMenuform launcher(app);
  reading::TChingform reading(app);
  launcher.SetReadingWindow(&reading);
  reading.SetLauncher(&launcher);
  launcher.show();
  QTest::mouseClick(launcher.bChing, Qt::LeftButton);
  ASSERT_FALSE(launcher.isVisible());
  // The reading window is made active because the box is expected to take it as parent while the
  // launcher is hidden.
  QApplication::setActiveWindow(&reading);
  platform::QtUi realUi;
  QWidget* owner = nullptr;
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(50, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      owner = box->parentWidget();
      box->accept();
    });
    realUi.ReportError("CRC error in member t1.bmp");
    QTimer::singleShot(100, [] { QCoreApplication::exit(7); });
  });
  EXPECT_EQ(QCoreApplication::exec(), 7) << "the program ended when the box closed";
  EXPECT_EQ(owner, &reading);
}

TEST_F(LauncherTest, EnterPressesTheFocusedButton) {
  TMenuform launcher(app);
  reading::TChingform reading(app);
  launcher.SetReadingWindow(&reading);
  reading.SetLauncher(&launcher);
  launcher.show();
  launcher.bChing->setFocus();
  // Keypad Enter, not Return, is the key tested here.
  QTest::keyClick(launcher.bChing, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(reading.isVisible());
}

TEST_F(LauncherTest, F1OpensTheHelpContents) {
  TMenuform launcher(app);
  QTest::keyClick(&launcher, Qt::Key_F1);
  ASSERT_EQ(ui.helpCalls.size(), 1u);
  // The help contents open with context 999.
  EXPECT_EQ(ui.helpCalls[0].macro, "JC(`',999)");
  EXPECT_FALSE(widgets::ProgramIcon("quillon").isNull());
}

TEST_F(LauncherTest, AboutBoxShowsTheSplashPicture) {
  TMenuform launcher(app);
  QString shownTitle;
  // The script checks the about box while it is shown, presses Escape and returns the dialog's
  // result, so the modal runner ends the way the dialog did.
  ui.modalScripts.push_back([&](QDialog& dialog) {
    auto& about = static_cast<TFormAbout&>(dialog);
    EXPECT_FALSE(about.Image1->pixmap().isNull());
    EXPECT_EQ(about.Image1->geometry(), QRect(0, 0, 418, 313));
    EXPECT_EQ(about.size(), QSize(418, 313));
    EXPECT_EQ(about.LabelEffect1->Caption(), "I Ching");
    EXPECT_EQ(about.Button1->text(), "&OK");
    QTest::keyClick(&about, Qt::Key_Escape);
    return about.result();
  });
  QTest::mouseClick(launcher.bAbout, Qt::LeftButton);
  EXPECT_EQ(ui.modalDialogs, std::vector<QString>{"FormAbout"});
  EXPECT_TRUE(ui.messages.empty());
}

// A missing archive is reported once, from the constructor, and the box keeps its fixed 418x313
// size without the picture.
TEST_F(LauncherTest, AboutBoxWithoutArchiveReportsAndKeepsItsSize) {
  app.paths.ArchivePath = dir.File("missing.bin");
  TFormAbout about(app);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].text.startsWith("Cannot open file"));
  EXPECT_EQ(about.size(), QSize(418, 313));
}

TEST_F(LauncherTest, OptionsDialogCentresOnTheScreen) {
  TMenuform launcher(app);
  reading::TChingform reading(app);
  launcher.SetReadingWindow(&reading);
  // The script checks that the frame is centred on the screen bounds and then picks Yarrow. It
  // returns 0, yet the reading window already uses Yarrow, so the click takes effect at once.
  ui.modalScripts.push_back([&](QDialog& dialog) {
    auto& options = dynamic_cast<settings::TChingOptions&>(dialog);
    EXPECT_EQ(options.PlacedFrame(),
              platform::CenteredOn(settings::TChingOptions::ScreenBounds(), options.PlacedFrame().size()));
    options.YarrowMethodClick(true);
    return 0;
  });
  QTest::mouseClick(launcher.bOptions, Qt::LeftButton);
  EXPECT_EQ(ui.modalDialogs.size(), 1u);
  EXPECT_EQ(reading.Method(), hexagram::CastingMethod::Yarrow);
}

// BH1 on the launcher turns the hints of every window into balloons.
TEST_F(LauncherTest, HintsOfTheReadingWindowShowAsBalloons) {
  {
    TMenuform launcher(app);
    reading::TChingform reading(app);
    launcher.SetReadingWindow(&reading);
    reading.SetLauncher(&launcher);
    // BH1 is looked up by object name, so the launcher must keep that name for this test.
    auto* BH1 = launcher.findChild<widgets::TBalloonHint*>("BH1");
    ASSERT_NE(BH1, nullptr);
    EXPECT_TRUE(BH1->Active());
    EXPECT_EQ(BH1->Position(), widgets::BalloonPosition::bpBelowRight);
    EXPECT_EQ(BH1->ShadowDepth(), 8);
    EXPECT_EQ(BH1->Shape(), widgets::BalloonShape::bsRoundRect);
    EXPECT_EQ(BH1->BorderColor(), QColor(Qt::black));

    QTest::mouseClick(launcher.bChing, Qt::LeftButton);
    auto* hints = reading.findChild<QCheckBox*>("HintsOn");
    ASSERT_NE(hints, nullptr);
    // The reading window's HintsOn box switches hints on, which the tooltip below needs.
    QTest::mouseClick(hints, Qt::LeftButton);
    QWidget* both = reading.findChild<QWidget*>("bbBoth");
    ASSERT_NE(both, nullptr);
    // A ToolTip help event sent straight to bbBoth stands in for hovering. The balloon is then
    // found as the visible TBalloonHintWindow among the top-level windows.
    QHelpEvent event(QEvent::ToolTip, {5, 5}, both->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(both, &event);
    widgets::TBalloonHintWindow* balloon = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* shown = qobject_cast<widgets::TBalloonHintWindow*>(window); shown != nullptr && shown->isVisible()) {
        balloon = shown;
      }
    }
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->Text(), both->toolTip());
    EXPECT_EQ(balloon->Direction(), widgets::BalloonPosition::bpBelowRight);
    // Hints are switched off before both windows go out of scope. Once they are gone, no hint
    // presenter may remain current.
    platform::SetHintsEnabled(false);
  }
  EXPECT_EQ(platform::CurrentHintPresenter(), nullptr);
}

}  // namespace
}  // namespace shell
