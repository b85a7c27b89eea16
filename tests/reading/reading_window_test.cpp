/*
 * Tests TChingform, the reading window: its cover panel, line shapes, names, archive pictures,
 * help topics, journal editor and menus, layout by screen height, handover with the launcher and
 * saved settings. The fixture points settings at a temporary ini and the archive at the built data
 * file, and gives the fake screen 1024x768. Show writes twelve line values straight into the
 * reading state, recomputes both hexagrams and refreshes the window, so tests get known hexagrams
 * without a random cast. Message boxes, help calls, clipboard and modal dialogs go through
 * ScriptedUi, and scripted answers are consumed in order.
 */
#include "reading/reading_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QFontDialog>
#include <QFontInfo>
#include <QTimer>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include "hexagram/tables.h"
#include "platform/qt_ui.h"
#include "settings/options_dialog.h"
#include "quillon_strings.h"
#include "settings/settings.h"
#include "settings/startup.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "widgets/click_area.h"
#include "widgets/transparent_bitmap.h"

namespace reading {
namespace {

using testing_support::ScriptedUi;
using testing_support::TempDir;

class ReadingWindowTest : public ::testing::Test {
 protected:
  ReadingWindowTest() {
    app.paths.SettingsFile = dir.File("quillon.ini");
    // The archive is the data file from the build tree, so picture members load for real unless a
    // test swaps the loader or the path.
    app.paths.ArchivePath = std::string(QUILLON_BINARY_DIR) + "/bin/quillon.bin";
    // The screen height decides the window's layout, as the tall-screen test shows.
    ui.screen.size = {1024, 768};
  }

  // Puts two hexagrams into the reading as a cast would, then shows them.
  void Show(TChingform& window, int primary, int secondary) {
    // Lines[1..6] hold the primary hexagram and Lines[7..12] the secondary; element k-1 of
    // LinesOfHexagram goes to line k.
    hexagram::ReadingState& state = window.State();
    const auto upper = hexagram::LinesOfHexagram(primary);
    const auto lower = hexagram::LinesOfHexagram(secondary);
    for (int k = 1; k <= 6; ++k) {
      state.Lines[k] = upper[k - 1];
      state.Lines[k + 6] = lower[k - 1];
    }
    // Both flags are set so that RecomputeHexagrams derives both indices from the lines.
    state.DoPrimary = state.DoSecondary = true;
    hexagram::RecomputeHexagrams(state);
    window.ShowReading();
  }

  TempDir dir;
  ScriptedUi ui;
  settings::AppState app;
};

// Lines are numbered from 1 but the arrays from 0; a visible middle shape means a solid line, a
// hidden one a broken line.
bool Shown(const std::array<QFrame*, 6>& middles, int line) { return !middles[line - 1]->isHidden(); }

TEST_F(ReadingWindowTest, FreshWindowIsCoveredAndShowsBrokenLines) {
  TChingform window(app);
  // A new window starts with the cover over the reading and both names unselected.
  EXPECT_EQ(window.pCover->x(), kCoverShownX);
  EXPECT_EQ(window.lMainName->text(), "(Not selected)");
  EXPECT_EQ(window.lSecName->text(), "(Not selected)");
  for (int k = 1; k <= 6; ++k) {
    EXPECT_FALSE(Shown(window.primaryMiddle, k));
    EXPECT_FALSE(Shown(window.secondaryMiddle, k));
  }
  EXPECT_EQ(window.windowTitle(), "The I Ching");
  // With no saved position the window opens at 100,20.
  EXPECT_EQ(window.pos(), QPoint(100, 20));
  EXPECT_EQ(window.Method(), hexagram::CastingMethod::Modern);
}

TEST_F(ReadingWindowTest, FullCastUncoversAndResetCoversAgain) {
  TChingform window(app);
  // Casting both hexagrams moves the cover to its hidden x.
  QTest::mouseClick(window.bbBoth, Qt::LeftButton);
  EXPECT_EQ(window.pCover->x(), kCoverHiddenX);
  const hexagram::ReadingState& state = window.State();
  EXPECT_NE(window.lMainName->text(), "(Not selected)");
  for (int k = 1; k <= 6; ++k) {
    // Each middle shape follows its line value: shown for a solid line, hidden for a broken one.
    EXPECT_EQ(Shown(window.primaryMiddle, k), state.Lines[k]);
    EXPECT_EQ(Shown(window.secondaryMiddle, k), state.Lines[k + 6]);
  }
  // The primary name is string resource 4100 plus the primary index.
  EXPECT_EQ(window.lMainName->text().toStdString(), QuillonStrings().Load(4100 + state.PrimaryIndex));
  EXPECT_FALSE(window.iTopGraph->BitMap().isNull());
  EXPECT_EQ(window.iTopGraph->BitMap().size(), QSize(100, 100));
  EXPECT_EQ(window.tTopLeft->BitMap().size(), QSize(50, 22));

  const QString name = window.lMainName->text();
  QTest::mouseClick(window.bReset, Qt::LeftButton);
  EXPECT_EQ(window.pCover->x(), kCoverShownX);
  // Reset only brings the cover back; the names of the last reading stay beneath it.
  EXPECT_EQ(window.lMainName->text(), name);
}

// What the screen shows of a picture control must be the control's current
// picture, also after a second refresh.
TEST_F(ReadingWindowTest, PicturesOnScreenFollowEveryRefresh) {
  TChingform window(app);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The cover is moved away so the pictures are visible in the screen grab.
  window.pCover->move(kCoverHiddenX, window.pCover->y());
  Show(window, 51, 1);   // Sui: Tui over Chen
  QTest::qWait(20);
  const QImage first = window.iTopGraph->BitMap();
  Show(window, 42, 10);  // Wei Chi: Li over Kan
  QTest::qWait(20);
  ASSERT_NE(window.iTopGraph->BitMap(), first);
  // Real screen pixels are grabbed and each picture region compared with what the control renders
  // now, so a stale paint from the first refresh fails.
  const QImage onScreen = window.screen()->grabWindow(window.winId()).toImage();
  for (auto* picture : {window.tTopLeft, window.tTopRight, window.tBottomLeft, window.tBottomRight,
                        window.iTopGraph, window.iBottomGraph}) {
    const QImage shown = onScreen.copy(picture->geometry()).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, picture->grab().toImage().convertToFormat(QImage::Format_RGB32)) << picture->objectName().toStdString();
  }
}

TEST_F(ReadingWindowTest, RestoringFromMinimisedIsNotAFreshShow) {
  TChingform window(app);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::mouseClick(window.bbBoth, Qt::LeftButton);
  QTest::mouseClick(window.HintsOn, Qt::LeftButton);
  const double castTime = window.State().CastTime;
  // A cast sets a non-zero cast time, so a reset to 0 can be detected.
  ASSERT_NE(castTime, 0.0);
  window.showMinimized();
  QTest::qWait(20);
  window.showNormal();
  QTest::qWait(20);
  // Restoring from minimised keeps the cast time and the hints state.
  EXPECT_EQ(window.State().CastTime, castTime);
  EXPECT_TRUE(window.HintsOn->isChecked());
  window.hide();
  window.show();  // shown again by the program: a fresh show
  // Hiding and showing again counts as a fresh show: the cast time drops to 0 and hints are
  // switched off.
  EXPECT_EQ(window.State().CastTime, 0.0);
  EXPECT_FALSE(window.HintsOn->isChecked());
}

TEST_F(ReadingWindowTest, KeyboardMovesOnFromTheJournalAndPressesButtonsWithEnter) {
  TChingform window(app);
  window.show();
  QApplication::setActiveWindow(&window);
  window.Journal->setFocus();
  // Tab moves focus out of the journal instead of inserting a tab character.
  QTest::keyClick(window.Journal, Qt::Key_Tab);
  EXPECT_FALSE(window.Journal->hasFocus());
  EXPECT_EQ(window.Journal->toPlainText(), "");
  QTest::keyClick(window.bbBoth, Qt::Key_Return);
  EXPECT_EQ(window.pCover->x(), kCoverHiddenX);
  // Keypad Enter presses a focused button just as Return does.
  QTest::keyClick(window.bReset, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(window.pCover->x(), kCoverShownX);
}

TEST_F(ReadingWindowTest, PrimaryOnlyLeavesTheCover) {
  TChingform window(app);
  QTest::mouseClick(window.bbPrimary, Qt::LeftButton);
  EXPECT_EQ(window.pCover->x(), kCoverShownX);
  // A primary-only cast keeps the cover in place and sets the secondary index to 64 while the
  // secondary name stays unselected.
  EXPECT_EQ(window.State().SecondaryIndex, 64);
  EXPECT_EQ(window.lSecName->text(), "(Not selected)");
  EXPECT_NE(window.lMainName->text(), "(Not selected)");
}

TEST_F(ReadingWindowTest, SecondaryBeforePrimaryIsRefused) {
  TChingform window(app);
  QTest::mouseClick(window.bbSecondary, Qt::LeftButton);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Secondary hexagram cast failed");
  EXPECT_EQ(ui.messages[0].text,
            "No primary hexagram has been selected. Casting functions will be adversely affected if a primary "
            "hexagram is not selected prior to casting a secondary. Unable to cast this hexagram.");
  EXPECT_EQ(ui.messages[0].icon, platform::MessageIcon::Warning);
  // The refused cast shows a warning and leaves the secondary index at 0.
  EXPECT_EQ(window.State().SecondaryIndex, 0);
}

TEST_F(ReadingWindowTest, RulingLinesTakeTheCaptionColour) {
  TChingform window(app);
  Show(window, 40, 5);  // Khien rules with line 3; Ta C'hu with lines 5 and 6
  // Ruling lines take the palette's active Highlight colour.
  const QColor ruling = window.palette().color(QPalette::Active, QPalette::Highlight);
  const auto colourOf = [](QFrame* shape) { return shape->palette().color(QPalette::Window); };
  for (int k = 1; k <= 6; ++k) {
    const bool primaryRules = k == 3;
    const bool secondaryRules = k >= 5;
    // All three shapes of a line, left, middle and right, share its colour, whether ruling or not.
    for (QFrame* shape : {window.primaryLeft[k - 1], window.primaryMiddle[k - 1], window.primaryRight[k - 1]}) {
      EXPECT_EQ(colourOf(shape) == ruling, primaryRules) << "primary line " << k;
    }
    for (QFrame* shape :
         {window.secondaryLeft[k - 1], window.secondaryMiddle[k - 1], window.secondaryRight[k - 1]}) {
      EXPECT_EQ(colourOf(shape) == ruling, secondaryRules) << "secondary line " << k;
    }
  }
  EXPECT_EQ(window.lMainName->text(), "Khien");
  EXPECT_EQ(window.lTopTrig->text(), "Kun over Ken");
}

TEST_F(ReadingWindowTest, RefreshReadsSixMembersInOrder) {
  TChingform window(app);
  std::vector<std::string> reads;
  // The loader replaces archive reads; it records each member name, and clearing the buffer makes
  // every member read as absent.
  window.SetMemberLoader([&](const std::string& member, std::vector<std::uint8_t>& buffer) {
    reads.push_back(member);
    buffer.clear();
  });
  Show(window, 2, 9);  // Chien below Li; Li below Chien
  // Four trigram members are read first, then the two hexagram graphs, named by the primary and
  // then the secondary number.
  EXPECT_EQ(reads, (std::vector<std::string>{"t0.bmp", "t1.bmp", "t1.bmp", "t0.bmp", "2g.bmp", "9g.bmp"}));
  // An empty buffer leaves a null picture instead of failing the refresh.
  EXPECT_TRUE(window.iTopGraph->BitMap().isNull());  // an absent member leaves an empty picture
}

TEST_F(ReadingWindowTest, MissingArchiveIsReportedAndTheWindowGoesOn) {
  app.paths.ArchivePath = dir.File("absent.bin");
  TChingform window(app);
  QTest::mouseClick(window.bbBoth, Qt::LeftButton);
  // A missing archive gives exactly one error message for the whole cast, though several members
  // are read.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, platform::MessageIcon::Error);
  EXPECT_TRUE(ui.messages[0].text.startsWith("Cannot open file")) << ui.messages[0].text.toStdString();
  // The window still answers after the error: Reset brings the cover back.
  QTest::mouseClick(window.bReset, Qt::LeftButton);  // still answers
  EXPECT_EQ(window.pCover->x(), kCoverShownX);
}

TEST_F(ReadingWindowTest, LinePopupTellsStatusAndOpensTheLineTopic) {
  TChingform window(app);
  Show(window, 2, 64);
  window.show();
  // Line numbers 7 to 12 are secondary lines; for them the status item is hidden.
  window.LineClick(7);  // secondary line 1 of Kun
  EXPECT_EQ(window.LineTopic(), 64641);
  EXPECT_FALSE(window.mLinestatus->isVisible());
  // The popup is hidden between clicks so each click starts from a closed popup.
  window.LinePopup()->hide();

  // A primary line is changing when it differs from the secondary line at the same place, and
  // unchanging when both match, as with the same hexagram twice below.
  window.LineClick(3);  // primary line 3 of Ta Yu: solid against broken, so changing
  EXPECT_EQ(window.LineTopic(), 64023);
  EXPECT_TRUE(window.mLinestatus->isVisible());
  EXPECT_EQ(window.mLinestatus->text(), "Line status: changing");
  const QRect spot = window.hotspots[2]->geometry();
  EXPECT_EQ(window.LinePopupPosition(3), window.mapToGlobal(QPoint(spot.x() + spot.width(), spot.y())));
  window.LinePopup()->hide();
  // The interpretation item opens the topic of the last line clicked.
  window.mLineint->trigger();
  ASSERT_EQ(ui.helpCalls.size(), 1u);
  EXPECT_EQ(ui.helpCalls[0].macro, "JC(`quillon.hlp>linesec',64023)");

  Show(window, 2, 2);
  window.LineClick(3);
  EXPECT_EQ(window.mLinestatus->text(), "Line status: unchanging");
  window.LinePopup()->hide();
}

TEST_F(ReadingWindowTest, PicturesAndHelpButtonsOpenTheirTopics) {
  TChingform window(app);
  Show(window, 2, 64);
  // The cover is moved to its hidden x so it does not sit over the pictures being clicked.
  window.pCover->move(kCoverHiddenX, 12);
  QTest::mouseClick(window.tTopLeft, Qt::LeftButton);     // upper trigram of Ta Yu: Li
  QTest::mouseClick(window.tBottomRight, Qt::LeftButton);  // lower trigram of Kun
  QTest::mouseClick(window.iTopGraph, Qt::LeftButton);
  QTest::mouseClick(window.bbGloss, Qt::LeftButton);
  QTest::mouseClick(window.bbCharts, Qt::LeftButton);
  QTest::mouseClick(window.bbTutor, Qt::LeftButton);
  QTest::mouseClick(window.bbHelp, Qt::LeftButton);
  std::vector<std::string> macros;
  for (const auto& call : ui.helpCalls) macros.push_back(call.macro);
  // One help call per click, in click order: two trigram pictures, the primary graph, then the
  // glossary, charts, tutor and help buttons.
  EXPECT_EQ(macros, (std::vector<std::string>{"JC(`quillon.hlp>linesec',43001)", "JC(`quillon.hlp>linesec',43007)",
                                              "JC(`',3914)", "JC(`quillon.hlp>gloss',91993)", "JC(`',46893)",
                                              "JC(`',24900)", "JC(`',999)"}));
}

TEST_F(ReadingWindowTest, TallScreensGetATallerWindow) {
  struct Case {
    int screenHeight;
    int windowHeight;
    int journalHeight;
    int closeTop;
  };
  // A 768-pixel screen gets the tall layout, while 481 and 480 both get the short one; the Close
  // button and the journal menu button share the same top.
  for (const Case& c : {Case{768, 536, 231, 503}, Case{481, 426, 121, 393}, Case{480, 426, 121, 393}}) {
    ui.screen.size = {640, c.screenHeight};
    TChingform window(app);
    EXPECT_EQ(window.height(), c.windowHeight) << c.screenHeight;
    EXPECT_EQ(window.Journal->height(), c.journalHeight) << c.screenHeight;
    EXPECT_EQ(window.bClose->y(), c.closeTop) << c.screenHeight;
    EXPECT_EQ(window.JMenu->y(), c.closeTop) << c.screenHeight;
  }
}

TEST_F(ReadingWindowTest, PasteIntoJournalGoesThroughTheClipboard) {
  TChingform window(app);
  window.Journal->setPlainText("before after");
  QTextCursor cursor = window.Journal->textCursor();
  cursor.setPosition(7);
  // Positions 7 to 12 select "after", which the paste replaces.
  cursor.setPosition(12, QTextCursor::KeepAnchor);  // "after" selected
  window.Journal->setTextCursor(cursor);
  // The CRLF in the pasted text arrives as LF in both the journal and the clipboard.
  window.PasteIntoJournal("new\r\nline");
  EXPECT_EQ(window.Journal->toPlainText(), "before new\nline");
  EXPECT_EQ(ui.clipboard, "new\nline");
}

TEST_F(ReadingWindowTest, StampAndOverviewCommands) {
  TChingform window(app);
  // Without a cast the cast time is invalid, so only the date is pasted, with a warning.
  window.mPasteDateClick();  // no cast yet: warning, date only
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Cast time invalid...date only pasted");
  EXPECT_EQ(window.Journal->toPlainText(), "Cast performed on Dec. 6, 2026\n");

  window.Journal->clear();
  Show(window, 2, 9);
  window.mOverviewClick();
  const QString overview = window.Journal->toPlainText();
  EXPECT_TRUE(overview.startsWith("Overview of reading:\n===================\nAs Ta Yu passes to T'ung Jen"));
  // The overview is pasted piece by piece through the clipboard, so the clipboard is left holding
  // the last piece, a line break.
  EXPECT_EQ(ui.clipboard, "\n");  // the last piece

  // The second overview command copies the whole overview to the clipboard; running it twice gives
  // the same text and leaves the journal unchanged.
  window.mOverview2Click();
  const QString first = ui.clipboard;
  window.mOverview2Click();
  EXPECT_EQ(ui.clipboard, first);
  EXPECT_EQ(first, overview);
  EXPECT_EQ(window.Journal->toPlainText(), overview);  // copies leave the journal alone

  // Copying the date puts a full time stamp on the clipboard and leaves the journal unchanged.
  window.mCopydateClick();
  EXPECT_TRUE(ui.clipboard.startsWith("Cast performed at Dec. 6, 2026 ")) << ui.clipboard.toStdString();
  EXPECT_EQ(window.Journal->toPlainText(), overview);
}

TEST_F(ReadingWindowTest, InsertDateStampsTheFullCast) {
  app.flags.InsertDate = true;
  TChingform window(app);
  QTest::mouseClick(window.bbBoth, Qt::LeftButton);
  // With InsertDate on, a full cast stamps the journal without any message.
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(window.Journal->toPlainText().startsWith("Cast performed at Dec. 6, 2026 "));
  QTest::mouseClick(window.bbPrimary, Qt::LeftButton);
  // A primary-only cast stamps the journal too, giving two stamps.
  EXPECT_EQ(window.Journal->toPlainText().count("Cast performed at"), 2);
}

// The cast's own texts go after a selection; they never replace the user's text.
TEST_F(ReadingWindowTest, ACastKeepsTheSelectedJournalText) {
  app.flags.InsertDate = true;
  app.flags.PromptForQuestion = true;
  TChingform window(app);
  window.Journal->setPlainText("my notes");
  window.Journal->selectAll();
  QTest::mouseClick(window.bbBoth, Qt::LeftButton);
  const QString journal = window.Journal->toPlainText();
  // The stamp follows the selected text directly, with no separator.
  EXPECT_TRUE(journal.startsWith("my notesCast performed at")) << journal.toStdString();
  EXPECT_TRUE(journal.contains("Subject for this cast:"));
}

TEST_F(ReadingWindowTest, JournalMenuEnablingAndClear) {
  app.flags.UseExternalEditor = false;
  TChingform window(app);
  window.UpdateJournalMenu();
  EXPECT_FALSE(window.Undo1->isEnabled());
  // With the external editor switched off its menu item is hidden.
  EXPECT_FALSE(window.mExtEdit->isVisible());
  QTest::keyClicks(window.Journal, "abc");
  window.UpdateJournalMenu();
  EXPECT_TRUE(window.Undo1->isEnabled());
  // Three typed characters do not yet count as an entry.
  EXPECT_FALSE(window.JournalHasEntry());
  QTest::keyClick(window.Journal, Qt::Key_Return);
  // Adding the line break makes the journal count as an entry.
  EXPECT_TRUE(window.JournalHasEntry());  // a line break counts two
  // Undo removes only the last edit, the line break.
  window.Undo1Click();
  EXPECT_EQ(window.Journal->toPlainText(), "abc");

  // Answers are consumed in order: No keeps the journal, Yes clears it.
  ui.messageAnswers = {platform::MessageResult::No, platform::MessageResult::Yes};
  window.mClear->trigger();
  EXPECT_EQ(window.Journal->toPlainText(), "abc");
  window.mClear->trigger();
  EXPECT_EQ(window.Journal->toPlainText(), "");
  EXPECT_EQ(ui.messages.back().title, "Confirming journal entry clear");
  EXPECT_EQ(ui.messages.back().text, "Really clear the current reading from the journal editor?");
}

TEST_F(ReadingWindowTest, ShowingAndClosingHandsOverWithTheLauncher) {
  QWidget launcher;
  launcher.show();
  TChingform window(app);
  // SetLauncher links the window to the launcher: showing the window hides the launcher and
  // closing it shows the launcher again.
  window.SetLauncher(&launcher);
  QTest::mouseClick(window.bbBoth, Qt::LeftButton);
  EXPECT_GT(window.State().CastTime, 0.0);
  window.HintsOn->setChecked(true);
  window.show();
  EXPECT_FALSE(launcher.isVisible());
  EXPECT_EQ(window.State().CastTime, 0.0);
  // A show resets the cast time and switches hints off for the whole platform.
  EXPECT_FALSE(platform::HintsEnabled());
  window.Journal->setPlainText("kept");
  window.move(150, 60);
  window.close();
  EXPECT_TRUE(launcher.isVisible());
  // Closing writes the window's position to the window section of the ini.
  const settings::ProfileFile profile(app.paths.SettingsFile);
  EXPECT_EQ(profile.ReadInt(settings::kWindowSection, "QuillonLeft", 0), window.x());
  EXPECT_EQ(profile.ReadInt(settings::kWindowSection, "QuillonTop", 0), window.y());
  window.show();
  // The journal text survives a close and a new show.
  EXPECT_EQ(window.Journal->toPlainText(), "kept");
}

TEST_F(ReadingWindowTest, JournalOptionsFollowTheSettings) {
  settings::ProfileFile profile(app.paths.SettingsFile);
  // The two flags after the size are bold and italic, in that order, as the checks here and below
  // show.
  settings::WriteJournalFont(profile, "Liberation Serif", 12, false, true);
  app.flags.JournalCustomFont = true;
  app.flags.JournalWordwrap = false;
  TChingform window(app);
  EXPECT_EQ(window.Journal->font().family(), "Liberation Serif");
  EXPECT_EQ(window.Journal->font().pointSize(), 12);
  EXPECT_TRUE(window.Journal->font().italic());
  EXPECT_EQ(window.Journal->lineWrapMode(), QPlainTextEdit::NoWrap);
  app.flags.JournalCustomFont = false;
  // ApplyJournalOptions reapplies the settings after a flag change; without the custom font the
  // journal is back to 8 points and not italic.
  window.ApplyJournalOptions();
  EXPECT_EQ(window.Journal->font().pointSize(), 8);
  EXPECT_FALSE(window.Journal->font().italic());
}

// The memo has a font of its own: nothing of the window's bold "Helv" leaks in.
TEST_F(ReadingWindowTest, JournalFontIsTheMemosOwn) {
  settings::ProfileFile profile(app.paths.SettingsFile);
  app.flags.JournalCustomFont = true;
  settings::WriteJournalFont(profile, "Liberation Serif", 11, false, false);
  {
    TChingform window(app);
    EXPECT_EQ(window.Journal->font().family(), "Liberation Serif");
    EXPECT_FALSE(window.Journal->font().bold());
  }
  // An empty family name falls back to the built-in default family, while size and bold still come
  // from the settings.
  settings::WriteJournalFont(profile, "", 10, true, false);
  TChingform window(app);
  EXPECT_EQ(window.Journal->font().family(), "Fixedsys");
  EXPECT_EQ(window.Journal->font().pointSize(), 10);
  EXPECT_TRUE(window.Journal->font().bold());
}

TEST_F(ReadingWindowTest, FontDialogStartsAtTheJournalsFont) {
  TChingform window(app);
  // A real QtUi is used so that a real font dialog opens.
  platform::QtUi realUi;
  QFont shown;
  // The timer fires once the modal dialog is running, reads the font it starts with and rejects
  // it, so GetFont returns.
  QTimer::singleShot(50, [&] {
    auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shown = dialog->currentFont();
    dialog->reject();
  });
  realUi.GetFont(&window, window.Journal->font());
  // The family is compared through QFontInfo because the system may substitute the requested
  // family.
  EXPECT_EQ(shown.family(), QFontInfo(QFont("Fixedsys")).family());
  EXPECT_EQ(shown.pointSize(), 8);
}

TEST_F(ReadingWindowTest, OptionsDialogCentresOnTheWindowAndSwitchesTheMethod) {
  TChingform window(app);
  window.move(200, 100);
  window.show();
  ui.modalScripts.push_back([&](QDialog& dialog) {
    auto& options = dynamic_cast<settings::TChingOptions&>(dialog);
    // The options dialog is placed centred on the window's parent bounds.
    EXPECT_EQ(options.PlacedFrame(), platform::CenteredOn(window.ParentBounds(), options.PlacedFrame().size()));
    options.CoinMethodClick(true);
    // The method switch takes effect and is saved even though the script returns 0.
    return 0;
  });
  QTest::mouseClick(window.bbOptions, Qt::LeftButton);
  EXPECT_EQ(ui.modalDialogs.size(), 1u);
  EXPECT_EQ(window.Method(), hexagram::CastingMethod::Coin);
  const settings::ProfileFile profile(app.paths.SettingsFile);
  // The chosen method is stored as text in the options section.
  EXPECT_EQ(profile.ReadString(settings::kOptionsSection, "CastingMethod"), "Coin");
}

}  // namespace
}  // namespace reading
