/*
 * Drives the reading window and its dialogs through a scripted UI. Modal dialogs the window opens
 * are met by the queued scripts in order; each script clicks or types in its dialog and returns
 * the dialog's result. The fixture points the settings file into a temporary folder and gives the
 * window a member loader that yields empty buffers. The tests then check the window's labels and
 * frames, the journal text, and the clipboard, message titles and dialog names that the scripted
 * UI records.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <QToolButton>

#include "platform/application.h"
#include "reading/reading_window.h"
#include "reading/picker_dialog.h"
#include "reading/seventh_line_dialog.h"
#include "reading/question_dialog.h"
#include "reading/pick_target_dialog.h"
#include "settings/startup.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace reading {
namespace {

// The reading window and its dialogs, pictures left out.
class HookupTest : public ::testing::Test {
 protected:
  HookupTest() {
    app.paths.SettingsFile = dir.File("quillon.ini");
    // Every member request comes back empty, so the window runs with no picture data.
    window.SetMemberLoader([](const std::string&, std::vector<std::uint8_t>& buffer) { buffer.clear(); });
  }

  // Queues two scripts: the picker selects the row and confirms with Return, then the target
  // dialog is closed with the named button. Clicking Pick then opens both dialogs in that order.
  void Pick(int row, const char* targetButton) {
    ui.modalScripts.push_back([row](QDialog& dialog) {
      auto& picker = dynamic_cast<THexPicker&>(dialog);
      picker.show();
      picker.ListBox1->setCurrentRow(row);
      QTest::keyClick(picker.ListBox1, Qt::Key_Return);
      return picker.result();
    });
    ui.modalScripts.push_back([targetButton](QDialog& dialog) {
      dialog.show();
      QTest::mouseClick(dialog.findChild<QPushButton*>(targetButton), Qt::LeftButton);
      return dialog.result();
    });
    QTest::mouseClick(window.bbPick, Qt::LeftButton);
  }

  // Lines are numbered 1 to 6 while the array is zero-based. A line counts as shown when its
  // middle frame is not hidden.
  static bool LineShown(const std::array<QFrame*, 6>& middles, int line) { return !middles[line - 1]->isHidden(); }

  testing_support::TempDir dir;
  testing_support::ScriptedUi ui;
  settings::AppState app;
  // Declared after app, so app exists before the window that is given it.
  TChingform window{app};
};

TEST_F(HookupTest, EnterInTheFreshPickerPicksTheFocusedFirstRow) {
  THexPicker picker(QRect(100, 100, 592, 426));
  picker.show();
  // No row is chosen, yet Return picks number 1, because the fresh list already has its first row
  // current.
  QTest::keyClick(picker.ListBox1, Qt::Key_Return);
  EXPECT_EQ(picker.PickedNumber(), 1);
}

// Only windows with a hints box of their own switch the hints off when shown.
TEST_F(HookupTest, DialogsWithoutAHintsBoxLeaveTheHintsAlone) {
  const QRect bounds(100, 100, 592, 426);
  hexagram::RandomSource random;
  std::vector<std::unique_ptr<QDialog>> dialogs;
  dialogs.push_back(std::make_unique<TSubjectForm>(app, bounds));
  dialogs.push_back(std::make_unique<THexPicker>(bounds));
  dialogs.push_back(std::make_unique<TPickedMsg>(bounds));
  dialogs.push_back(std::make_unique<TLateralForm>(app, bounds, random));
  // Hints are switched on before each dialog is shown, so a dialog that turned them off would fail
  // the check below.
  for (const auto& dialog : dialogs) {
    platform::SetHintsEnabled(true);
    dialog->show();
    EXPECT_TRUE(platform::HintsEnabled()) << dialog->objectName().toStdString();
    dialog->hide();
  }
  platform::SetHintsEnabled(false);
}

TEST_F(HookupTest, PickingKingWen3AsPrimaryUncoversAndShowsIt) {
  // Row 2 is the third entry, and Button1 sends it to the primary side.
  Pick(2, "Button1");
  EXPECT_EQ(window.State().PrimaryIndex, 54);
  EXPECT_EQ(window.lMainName->text(), "Chun");
  // The cover has moved aside once a hexagram was picked.
  EXPECT_EQ(window.pCover->x(), kCoverHiddenX);
  const bool solid[] = {true, false, false, false, true, false};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(LineShown(window.primaryMiddle, k), solid[k - 1]) << k;
  EXPECT_EQ(window.lSecName->text(), "(Not selected)");
}

TEST_F(HookupTest, PickingASecondaryLeavesTheFreshPrimaryAsItWas) {
  Pick(0, "Button2");
  // Picking only a secondary also moves the cover aside, while the primary stays unselected.
  EXPECT_EQ(window.pCover->x(), kCoverHiddenX);
  EXPECT_EQ(window.lSecName->text(), "Ch'ien");
  EXPECT_EQ(window.lMainName->text(), "(Not selected)");
  for (int k = 1; k <= 6; ++k) {
    EXPECT_FALSE(LineShown(window.primaryMiddle, k)) << k;
    EXPECT_TRUE(LineShown(window.secondaryMiddle, k)) << k;
  }
}

TEST_F(HookupTest, EscapeInThePickerChangesNothing) {
  ui.modalScripts.push_back([](QDialog& dialog) {
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    return dialog.result();
  });
  QTest::mouseClick(window.bbPick, Qt::LeftButton);
  // Only the picker opened, because Escape kept the target dialog from being asked.
  EXPECT_EQ(ui.modalDialogs, std::vector<QString>{"THexPicker"});
  // The cover stays where it started, and the state keeps index 0.
  EXPECT_EQ(window.pCover->x(), kCoverShownX);
  EXPECT_EQ(window.State().PrimaryIndex, 0);
  EXPECT_EQ(window.lMainName->text(), "(Not selected)");
}

// A full cast stamps, then asks, then centres; a partial cast only stamps.
TEST_F(HookupTest, FullCastStampsAsksAndCentresInThatOrder) {
  app.flags.InsertDate = true;
  app.flags.PromptForQuestion = true;
  app.flags.CenterBeforeCasting = true;
  ui.modalScripts.push_back([](QDialog& dialog) {
    auto& form = dynamic_cast<TSubjectForm&>(dialog);
    form.show();
    QTest::keyClicks(form.Memo1, "Is the road open?");
    QTest::mouseClick(form.bOK, Qt::LeftButton);
    return form.result();
  });
  QTest::mouseClick(window.bbBoth, Qt::LeftButton);
  const QString journal = window.Journal->toPlainText();
  // The date stamp comes first and the subject last, so the stamp was written before the question
  // was asked.
  EXPECT_TRUE(journal.startsWith("Cast performed at ")) << journal.toStdString();
  EXPECT_TRUE(journal.endsWith("\nSubject for this cast:\n======================\nIs the road open?"))
      << journal.toStdString();
  // The typed subject is copied to the clipboard as well.
  EXPECT_EQ(ui.clipboard, "Is the road open?");
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].title, "Subject/question pasted");
  // The pasted-subject message comes before the ready message, which ends the full cast.
  EXPECT_EQ(ui.messages[1].title, "Ready to cast...");

  // Cleared so that the partial cast's effects are counted alone.
  ui.messages.clear();
  ui.modalDialogs.clear();
  QTest::mouseClick(window.bbPrimary, Qt::LeftButton);
  // A primary-only cast adds a second stamp but no second subject, and opens no dialog or message.
  EXPECT_EQ(window.Journal->toPlainText().count("Cast performed at"), 2);
  EXPECT_EQ(window.Journal->toPlainText().count("Subject for this cast:"), 1);
  EXPECT_TRUE(ui.modalDialogs.empty());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(HookupTest, SeventhLineDrawReachesTheClipboard) {
  ui.modalScripts.push_back([](QDialog& dialog) {
    auto& lateral = dynamic_cast<TLateralForm&>(dialog);
    lateral.show();
    // bLat draws the line and bClose then ends the dialog, returning its result to the window.
    QTest::mouseClick(lateral.bLat, Qt::LeftButton);
    QTest::mouseClick(lateral.bClose, Qt::LeftButton);
    return lateral.result();
  });
  QTest::mouseClick(window.bb7th, Qt::LeftButton);
  EXPECT_EQ(ui.modalDialogs, std::vector<QString>{"TLateralForm"});
  // Only a non-empty clipboard is checked, since the drawn line depends on the draw.
  EXPECT_FALSE(ui.clipboard.isEmpty());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Seventh line on clipboard");
}

}  // namespace
}  // namespace reading
