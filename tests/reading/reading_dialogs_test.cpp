/*
 * Drives the reading dialogs (question prompt, centering message, hexagram picker, pick-target
 * dialog and seventh-line window) against a scripted user interface instead of real modal loops.
 * DialogTest points the settings at an ini file in a fresh temporary directory, seeds the fake
 * clipboard, and queues modal scripts. When the code under test opens a dialog modally, ScriptedUi
 * takes the next script in queue order; the script shows the dialog, drives it with QTest events
 * and returns its result. The tests then inspect what ScriptedUi recorded: journal pastes,
 * clipboard, message boxes, help macros and geometry. Scripts must be queued before the call that
 * opens the dialog.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <set>

#include "hexagram/casting.h"
#include "quillon_strings.h"
#include "reading/picker_dialog.h"
#include "reading/seventh_line_dialog.h"
#include "reading/question_dialog.h"
#include "reading/pick_target_dialog.h"
#include "hexagram/seventh_line.h"
#include "settings/settings.h"
#include "settings/startup.h"
#include "support/controls.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "widgets/transparent_bitmap.h"

namespace reading {
namespace {

using testing_support::Find;
using testing_support::ScriptedUi;
using testing_support::TempDir;

// Frame every dialog centres on: origin 100,50, size 594x447, the numbers used in the centring
// arithmetic below.
const QRect kReadingWindow(100, 50, 594, 447);

// Loads string resource `id` and converts it, so labels can be compared with the resource text
// rather than a copied literal.
QString Text(int id) { return QString::fromStdString(QuillonStrings().Load(id)); }

// Finds the push button by its object name and left-clicks it, so the tests depend on names such
// as bOK, bCancel and bLat.
void Click(QWidget& window, const char* button) { QTest::mouseClick(Find<QPushButton>(window, button), Qt::LeftButton); }

class DialogTest : public ::testing::Test {
 protected:
  DialogTest() {
    // A fresh temporary ini per test, so no test sees settings written by another.
    app.paths.SettingsFile = dir.File("quillon.ini");
    // A non-empty clipboard lets a test tell whether the code overwrote it; the seventh-line close
    // test expects this exact text back.
    ui.clipboard = "earlier clipboard";
  }

  // A modal run that shows the dialog, lets `act` work on it, and reports its result.
  template <typename Dialog, typename Act>
  void Script(Act act) {
    // The reference dynamic_cast throws if the dialog opened is of another type, so a script
    // queued for the wrong dialog fails loudly instead of driving the wrong controls.
    ui.modalScripts.push_back([act](QDialog& dialog) {
      dialog.show();
      act(dynamic_cast<Dialog&>(dialog));
      // Returning result() hands the code under test the same value exec() would have returned.
      return dialog.result();
    });
  }

  TempDir dir;
  ScriptedUi ui;
  settings::AppState app;
};

// ---- question prompt --------------------------------------------------------

class QuestionTest : public DialogTest {
 protected:
  // Lines are typed one by one with Return between them, because the memo takes Return as a line
  // break rather than pressing the default button.
  void Answer(const QString& typed, const char* button) {
    Script<TSubjectForm>([typed, button](TSubjectForm& form) {
      const QStringList lines = typed.split('\n');
      for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(form.Memo1, Qt::Key_Return);
        QTest::keyClicks(form.Memo1, lines[i]);
      }
      Click(form, button);
    });
  }
  void Ask() {
    // The callback stands in for the journal paste: it records each text and puts it on the
    // clipboard, so clipboard checks see what the paste would leave.
    AskQuestion(app, nullptr, kReadingWindow, [this](const QString& text) {
      journal.push_back(text);
      ui.SetClipboardText(text);  // as the journal's paste leaves it
    });
  }

  std::vector<QString> journal;
};

TEST_F(QuestionTest, ShortOrCancelledQuestionLeavesOnlyTheHeading) {
  struct Case {
    QString typed;
    const char* button;
  };
  // Cases: a three-character question, an empty one, and a long one that is cancelled; all three
  // must produce only the heading.
  for (const Case& c : {Case{"why", "bOK"}, Case{"", "bOK"}, Case{"Will the harvest be good?", "bCancel"}}) {
    // The fixture is shared by all loop iterations, so journal and messages are reset for each
    // case.
    journal.clear();
    ui.messages.clear();
    Answer(c.typed, c.button);
    Ask();
    ASSERT_EQ(journal.size(), 1u) << c.typed.toStdString();
    // The heading goes to the journal with CRLF line ends.
    EXPECT_EQ(journal[0], "Subject for this cast:\r\n======================\r\n");
    EXPECT_TRUE(ui.messages.empty());
    // The clipboard copy of the same heading holds plain LF line ends.
    EXPECT_EQ(ui.clipboard, "Subject for this cast:\n======================\n");
  }
}

TEST_F(QuestionTest, LongerQuestionFollowsTheHeadingAndStaysOnTheClipboard) {
  Answer("Move house\nthis year?", "bOK");
  Ask();
  // An accepted question gives two pastes: the heading first, then the question verbatim with its
  // LF line break.
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[0], "Subject for this cast:\r\n======================\r\n");
  EXPECT_EQ(journal[1], "Move house\nthis year?");
  // The question stays on the clipboard because it was the last paste.
  EXPECT_EQ(ui.clipboard, "Move house\nthis year?");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Subject/question pasted");
  EXPECT_EQ(ui.messages[0].text,
            "Question/situation inserted into journal entry. It is also available on the clipboard for pasting into an "
            "external editor up until the moment the I Ching is cast.");
  EXPECT_EQ(ui.messages[0].icon, platform::MessageIcon::Information);
  EXPECT_EQ(ui.messages[0].buttons, platform::MessageButtons::Ok);
  // Only the question form is run modally; no other dialog opens on this path.
  EXPECT_EQ(ui.modalDialogs, std::vector<QString>{"TSubjectForm"});
}

// "why" (three characters) is refused in the earlier test, while "a", a line break and "b" is
// accepted here, so the line break counts as two characters and four reach the threshold.
TEST_F(QuestionTest, FourCharactersCountAndEscapeCancels) {
  TSubjectForm form(app, kReadingWindow);
  form.show();
  QTest::keyClicks(form.Memo1, "a");
  // Return in the memo inserts a line break and leaves the form open.
  QTest::keyClick(form.Memo1, Qt::Key_Return);  // a line break in the memo, not OK
  QTest::keyClicks(form.Memo1, "b");
  EXPECT_TRUE(form.isVisible());
  // The OK handler is called directly; it records the question and puts it on the clipboard.
  form.bOKClick();
  EXPECT_TRUE(form.QuestionEntered());
  EXPECT_EQ(ui.clipboard, "a\nb");

  TSubjectForm again(app, kReadingWindow);
  again.show();
  // A new form starts with no question entered.
  EXPECT_FALSE(again.QuestionEntered());
  QTest::keyClicks(again.Memo1, "Should I go?");
  // Escape closes the form and leaves QuestionEntered false even with text typed.
  QTest::keyClick(&again, Qt::Key_Escape);
  EXPECT_FALSE(again.isVisible());
  EXPECT_FALSE(again.QuestionEntered());
}

TEST_F(QuestionTest, HelpOpensTheQuestionTopicInTheLineWindow) {
  TSubjectForm form(app, kReadingWindow);
  form.show();
  Click(form, "bHelp");
  ASSERT_EQ(ui.helpCalls.size(), 1u);
  // Help goes through the help-call recorder as a macro string naming the help file, section and
  // topic.
  EXPECT_EQ(ui.helpCalls[0].macro, "JC(`quillon.hlp>linesec',53834)");
}

// ---- centering message ----------------------------------------------------

TEST_F(DialogTest, CenteringMessageUsesTheUsersTextOnlyWhenSwitchedOnAndPresent) {
  // The fixed text is shown whenever the user's text is switched off, empty or absent.
  const QString fixed =
      "Center your reactions, thoughts and emotions. When you are ready to divine the nature of the moment, press OK.";
  struct Case {
    bool custom;
    const char* file;  // body of the options section
    QString shown;
  };
  // Flag off ignores a present value; flag on with an empty value or no key at all falls back;
  // only flag on with a value shows it.
  const Case cases[] = {
      {false, "CenteringMessage=Breathe slowly.\r\n", fixed},
      {true, "CenteringMessage=\r\n", fixed},
      {true, "", fixed},
      {true, "CenteringMessage=Breathe slowly.\r\n", "Breathe slowly."},
  };
  for (const Case& c : cases) {
    // The ini is rewritten per case, so the message reads the options section from the file at
    // call time.
    testing_support::WriteAll(dir.File("quillon.ini"), std::string("[I Ching options]\r\n") + c.file);
    app.flags.CustomMessage = c.custom;
    ui.messages.clear();
    ShowCenteringMessage(app, nullptr);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Ready to cast...");
    EXPECT_EQ(ui.messages[0].text, c.shown) << c.file;
    EXPECT_EQ(ui.messages[0].icon, platform::MessageIcon::Information);
    EXPECT_EQ(ui.messages[0].buttons, platform::MessageButtons::Ok);
  }
}

// ---- centring on the reading window -----------------------------------------

TEST_F(DialogTest, DialogsCentreTheirFramesOnTheReadingWindow) {
  // TLateralForm needs a random source at construction.
  hexagram::RandomSource random;
  // Fake window metrics: 3-pixel borders on each side and a 19-pixel caption, so the outer frame
  // is client+6 wide and client+25 high.
  ui.screen.borderWidth = 3;
  ui.screen.borderHeight = 3;
  ui.screen.captionHeight = 19;
  std::vector<std::unique_ptr<QDialog>> dialogs;
  dialogs.push_back(std::make_unique<TSubjectForm>(app, kReadingWindow));
  dialogs.push_back(std::make_unique<THexPicker>(kReadingWindow));
  dialogs.push_back(std::make_unique<TPickedMsg>(kReadingWindow));
  dialogs.push_back(std::make_unique<TLateralForm>(app, kReadingWindow, random));
  // Expected client sizes, in the same order as the dialogs above.
  const QSize clients[] = {{513, 308}, {465, 306}, {402, 120}, {399, 212}};
  for (std::size_t i = 0; i < dialogs.size(); ++i) {
    const QSize client = clients[i];
    EXPECT_EQ(dialogs[i]->size(), client) << i;
    const int outerWidth = client.width() + 6, outerHeight = client.height() + 19 + 6;
    // For the question form, 513x308 gives an outer frame of 519x333, so x = 100 + 75/2 = 137 and
    // y = 50 + 114/2 = 107.
    EXPECT_EQ(dialogs[i]->pos(), QPoint(100 + (594 - outerWidth) / 2, 50 + (447 - outerHeight) / 2)) << i;
  }
  // Halves are truncated toward zero when the dialog is larger than the window.
  TPickedMsg wide(QRect(10, 10, 101, 51));
  // The outer frame is 408x145; (101-408)/2 = -307/2 truncates to -153, so x = -143, and
  // (51-145)/2 = -47, so y = -37.
  EXPECT_EQ(wide.pos(), QPoint(10 + (101 - 408) / 2, 10 + (51 - 145) / 2));
}

// ---- hexagram picker --------------------------------------------------------

TEST_F(DialogTest, PickerListsTheSixtyFourWithIconsInWholeRows) {
  THexPicker picker(kReadingWindow);
  EXPECT_EQ(picker.windowTitle(), "Select a hexagram for analysis...");
  // The picker holds one entry per hexagram, sixty-four in all.
  ASSERT_EQ(picker.ListBox1->count(), 64);
  EXPECT_EQ(picker.ListBox1->item(0)->text(), "+");
  EXPECT_EQ(picker.ListBox1->geometry().topLeft(), QPoint(16, 16));
  EXPECT_EQ(picker.ListBox1->width(), 433);
  picker.show();
  // The viewport height is a whole number of rows, so no row is cut off at the bottom.
  EXPECT_EQ(picker.ListBox1->viewport()->height() % kPickerItemHeight, 0);
  // Rows follow each other without spacing: the second row starts exactly one item height down.
  EXPECT_EQ(picker.ListBox1->visualItemRect(picker.ListBox1->item(1)).top(), kPickerItemHeight);
  // Button1 lies outside the dialog's area, so it cannot be seen.
  EXPECT_FALSE(picker.rect().intersects(picker.Button1->geometry()));
  for (int n = 1; n <= 64; ++n) {
    // Each of the sixty-four icons is 32x32, and the first two differ, so the icons are not one
    // shared image.
    const QPixmap icon = PickerIcon(n);
    EXPECT_EQ(icon.size(), QSize(32, 32)) << n;
  }
  EXPECT_NE(PickerIcon(1).toImage(), PickerIcon(2).toImage());
  // Both lines of every entry fit beside the icon.
  const int room = picker.ListBox1->viewport()->width() - 40;
  for (int n = 1; n <= 64; ++n) {
    for (const std::string& line : {hexagram::PickerItemTitle(n, QuillonStrings()), hexagram::PickerItemMeaning(n, QuillonStrings())}) {
      const QString text = QString::fromStdString(line);
      // PickerLineFont derives a font from the list's font for this text and width; every title
      // and meaning line of all sixty-four entries must fit in it.
      const QFont font = PickerLineFont(picker.ListBox1->font(), text, room);
      EXPECT_LE(QFontMetrics(font).horizontalAdvance(text), room) << n;
    }
  }
  picker.ListBox1->setCurrentRow(24);  // a selected entry with a long meaning
  // With QUILLON_RENDER_DIR set, a picture of the picker is saved for inspection.
  if (const char* where = std::getenv("QUILLON_RENDER_DIR")) picker.grab().save(QString(where) + "/picked.png");
}

TEST_F(DialogTest, PickerChoosesByEnterOrDoubleClickAndNothingByEscape) {
  {
    THexPicker picker(kReadingWindow);
    picker.show();
    picker.ListBox1->setCurrentRow(2);
    // Rows are zero-based and hexagram numbers one-based, so Enter on row 2 picks 3.
    QTest::keyClick(picker.ListBox1, Qt::Key_Return);
    EXPECT_EQ(picker.PickedNumber(), 3);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
  }
  {
    THexPicker picker(kReadingWindow);
    picker.show();
    QListWidget& list = *picker.ListBox1;
    const QPoint at = list.visualItemRect(list.item(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    // A single click selects the row, then the double-click picks it: row 1 gives 2.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(picker.PickedNumber(), 2);
  }
  {
    THexPicker picker(kReadingWindow);
    picker.show();
    picker.ListBox1->setCurrentRow(5);
    QTest::keyClick(picker.ListBox1, Qt::Key_Escape);
    EXPECT_FALSE(picker.isVisible());
    // Escape closes the picker and leaves the pick at 0, the value for no choice.
    EXPECT_EQ(picker.PickedNumber(), 0);
  }
  {
    THexPicker picker(kReadingWindow);
    picker.show();
    picker.ListBox1->clearSelection();
    // The double-click handler with nothing selected also leaves 0.
    picker.ListBox1DblClick();  // nothing selected
    EXPECT_EQ(picker.PickedNumber(), 0);
  }
}

TEST_F(DialogTest, TargetDialogClosesOnlyThroughItsButtons) {
  TPickedMsg target(kReadingWindow);
  target.show();
  EXPECT_EQ(target.windowTitle(), "Hexagram target");
  EXPECT_EQ(target.Image1->geometry(), QRect(24, 24, 32, 32));
  EXPECT_FALSE(target.Image1->BitMap().isNull());
  EXPECT_EQ(target.Image1->TransparentColor(), widgets::ColorCode(255, 255, 255));
  // Neither Escape nor close() dismisses the target dialog; only its buttons do.
  QTest::keyClick(&target, Qt::Key_Escape);
  target.close();
  EXPECT_TRUE(target.isVisible());
  // Return presses the default button, which picks the hexagram as primary.
  QTest::keyClick(&target, Qt::Key_Return);  // the default button
  EXPECT_FALSE(target.isVisible());
  EXPECT_TRUE(target.PickAsPrimary());

  TPickedMsg secondary(kReadingWindow);
  secondary.show();
  // Button2 picks it as secondary.
  Click(secondary, "Button2");
  EXPECT_FALSE(secondary.isVisible());
  EXPECT_FALSE(secondary.PickAsPrimary());
}

TEST_F(DialogTest, ChooseHexagramAsksForTheTargetOnlyAfterAChoice) {
  Script<THexPicker>([](THexPicker& picker) {
    picker.ListBox1->setCurrentRow(2);
    // Keypad Enter in the list picks just as Return does; row 2 again gives 3.
    QTest::keyClick(picker.ListBox1, Qt::Key_Enter);
  });
  // Queued second, so it runs on the target dialog that follows the picker.
  Script<TPickedMsg>([](TPickedMsg& target) { Click(target, "Button2"); });
  const std::optional<PickChoice> choice = ChooseHexagram(kReadingWindow, nullptr);
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->kingWen, 3);
  EXPECT_EQ(choice->target, hexagram::PickTarget::Secondary);

  // The record of opened dialogs is cleared so the second run is checked alone.
  ui.modalDialogs.clear();
  Script<THexPicker>([](THexPicker& picker) { QTest::keyClick(picker.ListBox1, Qt::Key_Escape); });
  EXPECT_FALSE(ChooseHexagram(kReadingWindow, nullptr).has_value());
  // After Escape in the picker no target dialog is opened and no choice comes back.
  EXPECT_EQ(ui.modalDialogs, std::vector<QString>{"THexPicker"});
}

// ---- seventh line -----------------------------------------------------------

class SeventhLineTest : public DialogTest {
 protected:
  // Sets the fake clock to one fixed minute; the millisecond argument sets both the seconds and
  // the milliseconds within it.
  void At(int millisecond) { ui.clock.utc = {2026, 12, 6, 10, 0, millisecond / 1000, millisecond % 1000}; }
  // A moment of the clock whose draw is the aphorism `id`.
  int MomentDrawing(int id) {
    hexagram::RandomSource probe;
    for (int ms = 0; ms < 60000; ++ms) {
      At(ms);
      if (hexagram::DrawAphorismId(probe, ui.clock) == id) return ms;
    }
    ADD_FAILURE() << "no moment draws " << id;
    return 0;
  }
  hexagram::RandomSource random;
};

TEST_F(SeventhLineTest, ClosingWithoutADrawSaysNothing) {
  ui.modalScripts.push_back([](QDialog& window) {
    window.show();
    // The window is closed at once, without a draw.
    Click(window, "bClose");
    return window.result();
  });
  ShowSeventhLine(app, nullptr, kReadingWindow, random);
  EXPECT_EQ(ui.modalDialogs, std::vector<QString>{"TLateralForm"});
  EXPECT_TRUE(ui.messages.empty());
  // Closing without a draw leaves the clipboard untouched and shows no message.
  EXPECT_EQ(ui.clipboard, "earlier clipboard");
}

TEST_F(SeventhLineTest, TwoDrawsLeaveTheSecondOnTheClipboardAndOneMessage) {
  // Both moments are found before the window opens, so the script only has to set the clock before
  // each draw.
  const int first = MomentDrawing(5), second = MomentDrawing(9);  // 9 has a line break
  ui.modalScripts.push_back([&](QDialog& dialog) {
    auto& window = dynamic_cast<TLateralForm&>(dialog);
    window.show();
    // The label is empty until the first draw.
    EXPECT_TRUE(window.Label1->text().isEmpty());
    At(first);
    Click(window, "bLat");
    EXPECT_EQ(window.Label1->text(), Text(5));
    At(second);
    // Return presses the default button, bLat, which draws again.
    QTest::keyClick(&window, Qt::Key_Return);  // the default button draws too
    EXPECT_EQ(window.Label1->text(), Text(9));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    return window.result();
  });
  ShowSeventhLine(app, nullptr, kReadingWindow, random);
  // The clipboard holds the second draw only, with its line break kept, and the message appears
  // once for both draws.
  EXPECT_EQ(ui.clipboard, Text(9));
  EXPECT_TRUE(ui.clipboard.contains('\n'));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Seventh line on clipboard");
  EXPECT_EQ(ui.messages[0].text,
            "The seventh line reading is on the clipboard and ready to copy into the journal or your external editor.");
  EXPECT_EQ(ui.messages[0].icon, platform::MessageIcon::Information);
  EXPECT_EQ(ui.messages[0].buttons, platform::MessageButtons::Ok);
}

TEST_F(SeventhLineTest, DrawButtonCaptionAndHelp) {
  std::set<QString> captions;
  // Ids 1001 to 1019 form the pool of captions the draw button may carry.
  for (int id = 1001; id <= 1019; ++id) captions.insert(Text(id));
  std::set<QString> seen;
  // The caption depends on the clock at construction; over eight milliseconds more than one
  // caption must appear.
  for (int ms : {0, 1, 2, 3, 4, 5, 6, 7}) {
    At(ms);
    TLateralForm window(app, kReadingWindow, random);
    EXPECT_EQ(captions.count(window.bLat->text()), 1u) << window.bLat->text().toStdString();
    seen.insert(window.bLat->text());
    // A new window has not copied any line yet.
    EXPECT_FALSE(window.SeventhLineCopied());
  }
  EXPECT_GT(seen.size(), 1u);

  TLateralForm window(app, kReadingWindow, random);
  EXPECT_EQ(window.windowTitle(), "Lateral wisdom (the \"seventh line\")");
  window.show();
  Click(window, "bHelp");
  // F1 opens the same help topic as the Help button.
  QTest::keyClick(&window, Qt::Key_F1);
  ASSERT_EQ(ui.helpCalls.size(), 2u);
  EXPECT_EQ(ui.helpCalls[0].macro, "JC(`',23232)");
  EXPECT_EQ(ui.helpCalls[1].macro, "JC(`',23232)");
}

// ---- layout -------------------------------------------------------------------

// No caption is cut off; with QUILLON_RENDER_DIR set, each dialog is saved as a PNG there.
TEST_F(DialogTest, CaptionsFitTheirControls) {
  hexagram::RandomSource random;
  std::vector<std::unique_ptr<QDialog>> dialogs;
  dialogs.push_back(std::make_unique<TSubjectForm>(app, kReadingWindow));
  dialogs.push_back(std::make_unique<THexPicker>(kReadingWindow));
  dialogs.push_back(std::make_unique<TPickedMsg>(kReadingWindow));
  auto lateral = std::make_unique<TLateralForm>(app, kReadingWindow, random);
  // A draw fills the seventh-line label so its text is measured too.
  lateral->bLatClick();
  dialogs.push_back(std::move(lateral));
  for (auto& dialog : dialogs) {
    dialog->show();
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      if (!dialog->rect().contains(button->geometry())) continue;  // the hidden Cancel button
      // Ampersands mark mnemonics and are not drawn, so they are removed; the caption needs 8
      // pixels of margin on top of its width.
      const QString caption = QString(button->text()).remove('&');
      EXPECT_LE(button->fontMetrics().horizontalAdvance(caption) + 8, button->width())
          << button->objectName().toStdString();
    }
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      // Text is measured word-wrapped inside the label's own rectangle; the height must fit for
      // every label, and the width only where the label does not wrap.
      const QRect needed = label->fontMetrics().boundingRect(label->rect(), Qt::TextWordWrap, label->text());
      EXPECT_LE(needed.height(), label->height()) << label->objectName().toStdString();
      if (!label->wordWrap()) {
        EXPECT_LE(needed.width(), label->width()) << label->objectName().toStdString();
      }
    }
    if (const char* where = std::getenv("QUILLON_RENDER_DIR")) {
      dialog->grab().save(QString(where) + "/" + dialog->objectName() + ".png");
    }
  }
  // The seventh-line window's longest aphorism still fits its frame.
  auto& window = dynamic_cast<TLateralForm&>(*dialogs.back());
  // Every aphorism, ids 1 to 128, must fit the seventh-line label's height, not just the one
  // drawn.
  for (int id = 1; id <= 128; ++id) {
    const QRect needed = window.Label1->fontMetrics().boundingRect(window.Label1->rect(), Qt::TextWordWrap, Text(id));
    EXPECT_LE(needed.height(), window.Label1->height()) << id;
  }
}

}  // namespace
}  // namespace reading
