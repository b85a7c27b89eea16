// The journal manager: browsing, loading, editing, saving, closing, and its
// printing and editor buttons; opened from the launcher.
#include "journal/journal_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "help/help_links.h"
#include "settings/settings.h"
#include "shell/launcher_window.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace journal {
namespace {

using platform::MessageIcon;
using platform::MessageResult;
using testing_support::ReadAll;
using testing_support::ScriptedUi;
using testing_support::TempDir;
using testing_support::WriteAll;

class JournalBrowserTest : public ::testing::Test {
 protected:
  // Each test starts with a journal directory holding two .txt entries, a .doc file and a
  // subdirectory named older.
  JournalBrowserTest() {
    std::filesystem::create_directories(dir.path() / "journal" / "older");
    app.paths.SettingsFile = dir.File("quillon.ini");
    app.paths.JournalDir = dir.File("journal");
    // The first entry is stored with a CR LF break, so loading it must turn that into a plain line
    // break.
    WriteAll(Entry("Jun19-1.txt"), "first entry\r\nof the day");
    WriteAll(Entry("Jun19-2.txt"), "second");
    WriteAll(Entry("notes.doc"), "not a journal file");
  }

  std::string Entry(const std::string& name) const { return dir.File("journal/" + name); }
  static QStringList Names(const QListWidget& list) {
    QStringList names;
    // Trimmed, so comparisons ignore any blanks around an item's text.
    for (int i = 0; i < list.count(); ++i) names << list.item(i)->text().trimmed();
    return names;
  }
  // Loads the named file as a double click on it would.
  static void Open(TJournalform& browser, const QString& name) {
    // Exactly one item must match. An ASSERT here only ends this helper, so the calling test
    // carries on after a failure.
    const auto found = browser.FLB1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    browser.FLB1->setCurrentItem(found[0]);
    browser.FLB1DblClick();
  }
  // Typed at the end of the memo.
  static void Type(TJournalform& browser, const QString& text) {
    // Moving to the end first makes each call append, whatever the cursor position, and the
    // insertion marks the memo modified.
    browser.Memo1->moveCursor(QTextCursor::End);
    browser.Memo1->insertPlainText(text);
  }
  std::string Setting(const char* section, const char* key) const {
    return settings::ProfileFile(app.paths.SettingsFile).ReadString(section, key);
  }

  TempDir dir;
  ScriptedUi ui;
  settings::AppState app;
};

TEST_F(JournalBrowserTest, OpensInTheJournalDirectoryListingTextFiles) {
  TJournalform browser(app);
  EXPECT_EQ(browser.windowTitle(), "Journal manager");
  EXPECT_EQ(browser.size(), QSize(594, 408));
  // A first opening with no stored position uses the default size and place.
  EXPECT_EQ(browser.pos(), QPoint(70, 20));
  EXPECT_EQ(browser.Directory().toStdString(), dir.File("journal"));
  // Only .txt files are listed while the text filter is checked.
  EXPECT_EQ(Names(*browser.FLB1), (QStringList{"Jun19-1.txt", "Jun19-2.txt"}));
  EXPECT_TRUE(Names(*browser.DLB1).contains("older"));
  EXPECT_EQ(Names(*browser.DLB1).filter("journal").size(), 1);
  EXPECT_GT(browser.DCB1->count(), 0);
  EXPECT_TRUE(browser.rTxt->isChecked());
  // With an empty memo and no file loaded, every button that acts on an entry starts disabled.
  for (QPushButton* off : {browser.bPrint, browser.bSaveAs, browser.bNewfile, browser.bSave, browser.bEditor}) {
    EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
  }
  EXPECT_EQ(browser.Memo1->geometry(), QRect(16, 180, 561, 177));
  EXPECT_EQ(browser.bClose->geometry(), QRect(512, 368, 67, 23));

  // Show all adds the .doc file, and switching back to the text filter drops it again.
  browser.rShowall->click();
  EXPECT_EQ(Names(*browser.FLB1), (QStringList{"Jun19-1.txt", "Jun19-2.txt", "notes.doc"}));
  browser.rTxt->click();
  EXPECT_EQ(Names(*browser.FLB1).size(), 2);
}

TEST_F(JournalBrowserTest, LoadingTypingAndSavingAnEntry) {
  TJournalform browser(app);
  Open(browser, "Jun19-1.txt");
  // The CR LF from disk becomes a plain line break, and loading does not count as a change.
  EXPECT_EQ(browser.Memo1->toPlainText(), "first entry\nof the day");
  EXPECT_EQ(browser.CurrentFile().toStdString(), Entry("Jun19-1.txt"));
  EXPECT_FALSE(browser.Modified());
  for (QPushButton* on : {browser.bPrint, browser.bSaveAs, browser.bNewfile}) EXPECT_TRUE(on->isEnabled());

  Type(browser, "\nadded later");
  EXPECT_TRUE(browser.Modified());
  browser.bSave->click();
  // Saving goes back to the loaded file with CR LF breaks. Afterwards the entry is unmodified,
  // Save is off again and no box is shown.
  EXPECT_EQ(ReadAll(Entry("Jun19-1.txt")), "first entry\r\nof the day\r\nadded later");
  EXPECT_FALSE(browser.Modified());
  EXPECT_FALSE(browser.bSave->isEnabled());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(JournalBrowserTest, TheFourthCharacterEnablesSaving) {
  TJournalform browser(app);
  Type(browser, "abc");
  // Three characters keep Save off, and the fourth enables Save, Save as and Print together.
  EXPECT_FALSE(browser.bSave->isEnabled());
  Type(browser, "d");
  for (QPushButton* on : {browser.bSave, browser.bSaveAs, browser.bPrint}) EXPECT_TRUE(on->isEnabled());
}

TEST_F(JournalBrowserTest, ChangesAreOfferedForSavingBeforeTheyAreDropped) {
  TJournalform browser(app);
  Open(browser, "Jun19-1.txt");
  Type(browser, " changed");

  // Answers are used in the order the browser asks its questions.
  ui.messageAnswers = {MessageResult::No};  // No: the entry stays as it is
  Open(browser, "Jun19-2.txt");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Modified journal entry");
  EXPECT_EQ(ui.messages[0].text, "Current entry has changed. Save current entry before closing?");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Question);
  // No cancels the switch: the first file stays current and still modified.
  EXPECT_EQ(browser.CurrentFile().toStdString(), Entry("Jun19-1.txt"));
  EXPECT_TRUE(browser.Modified());

  ui.messageAnswers = {MessageResult::Yes};  // Yes: saved to its file, then the other is loaded
  Open(browser, "Jun19-2.txt");
  // Yes saves the change to the first file before the second one is loaded.
  EXPECT_EQ(ReadAll(Entry("Jun19-1.txt")), "first entry\r\nof the day changed");
  EXPECT_EQ(browser.Memo1->toPlainText(), "second");

  Type(browser, " again");
  ui.messageAnswers = {MessageResult::Yes};
  // New file asks the same question. After Yes it saves, then empties the memo and forgets the
  // current file, which turns Print and Save as off.
  browser.bNewfile->click();
  EXPECT_EQ(ReadAll(Entry("Jun19-2.txt")), "second again");
  EXPECT_TRUE(browser.Memo1->toPlainText().isEmpty());
  EXPECT_TRUE(browser.CurrentFile().isEmpty());
  EXPECT_FALSE(browser.bPrint->isEnabled());
  EXPECT_FALSE(browser.bSaveAs->isEnabled());
}

TEST_F(JournalBrowserTest, ANewEntryIsSavedUnderANameTheUserGives) {
  TJournalform browser(app);
  Type(browser, "a new entry");
  ui.saveFileAnswers = {std::nullopt, QString::fromStdString(Entry("named"))};
  // With no current file, Save asks for a name. The first answer cancels, which leaves the entry
  // modified.
  browser.bSave->click();  // the dialog is cancelled: nothing is written
  EXPECT_TRUE(browser.Modified());
  browser.bSave->click();
  EXPECT_EQ(ReadAll(Entry("named")), "a new entry");
  EXPECT_EQ(browser.CurrentFile().toStdString(), Entry("named"));
  EXPECT_FALSE(browser.Modified());
  // Saving does not refresh the file list.
  EXPECT_FALSE(Names(*browser.FLB1).contains("named"));  // listed once the directory is chosen again
}

TEST_F(JournalBrowserTest, AFailedSaveIsReportedAndTheEntryStaysModified) {
  TJournalform browser(app);
  Open(browser, "Jun19-2.txt");
  // The loaded file is made read-only so that saving to it fails.
  std::filesystem::permissions(Entry("Jun19-2.txt"), std::filesystem::perms::owner_read);
  Type(browser, " and more");
  // Queued in order: Ok for the failed save, Yes to save on closing, and Ok for the second
  // failure.
  ui.messageAnswers = {MessageResult::Ok, MessageResult::Yes, MessageResult::Ok};
  browser.bSave->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
  EXPECT_TRUE(ui.messages[0].text.contains("Permission denied")) << ui.messages[0].text.toStdString();
  EXPECT_TRUE(browser.Modified());
  EXPECT_EQ(ReadAll(Entry("Jun19-2.txt")), "second");
  // Closing with Yes when the save fails keeps the window open with the entry.
  browser.show();
  // Close asks about the change. Yes tries the save, which fails again, so the window stays open
  // with the text.
  browser.bClose->click();
  EXPECT_TRUE(browser.isVisible());
  EXPECT_EQ(browser.Memo1->toPlainText(), "second and more");
}

TEST_F(JournalBrowserTest, CloseButtonAsksTheCloseBoxDoesNotAndTheDirectoryIsKept) {
  {
    TJournalform browser(app);
    browser.show();
    Type(browser, "unsaved");
    // The change of directory and the move of the window are both recorded when the browser
    // closes.
    browser.DLB1Change(QString::fromStdString(dir.File("journal/older")));
    browser.move(200, 150);
    // The close box closes without asking about the unsaved change.
    browser.close();  // the close box
    EXPECT_TRUE(ui.messages.empty());
  }
  // Once the window is destroyed, the chosen directory is in the app state and in the settings
  // file, along with the window position.
  EXPECT_EQ(app.paths.JournalDir, dir.File("journal/older"));
  EXPECT_EQ(Setting(settings::kOptionsSection, settings::key::kJournalLastDir), dir.File("journal/older"));
  EXPECT_EQ(Setting(settings::kWindowSection, "JournalLeft"), "200");
  EXPECT_EQ(Setting(settings::kWindowSection, "JournalTop"), "150");

  TJournalform again(app);
  // A new browser opens in the stored directory and at the stored position.
  EXPECT_EQ(again.Directory().toStdString(), dir.File("journal/older"));
  EXPECT_EQ(again.pos(), QPoint(200, 150));
  again.show();
  Type(again, "unsaved");
  ui.messageAnswers = {MessageResult::No};
  // The Close button does ask, and after No the window closes following that single question.
  again.bClose->click();
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_FALSE(again.isVisible());
}

TEST_F(JournalBrowserTest, TheEditorButtonSavesFirstAndPassesThePath) {
  const std::string editor = dir.File("editor");
  WriteAll(editor, "");
  settings::ProfileFile(app.paths.SettingsFile).WriteString(settings::kOptionsSection, settings::key::kExternalEditor, editor);
  TJournalform browser(app);
  // With an editor set, the button is enabled even for an empty memo.
  EXPECT_TRUE(browser.bEditor->isEnabled());

  Type(browser, "abc");  // 3 characters: nothing at all
  // Below four characters the button does nothing: no box and no dialog.
  browser.bEditor->click();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(ui.modalDialogs.empty());

  Type(browser, "d");
  const std::string path = Entry("with blanks in it.txt");
  // With no current file, the entry is first saved under a name taken from the save dialog.
  ui.saveFileAnswers = {QString::fromStdString(path)};
  browser.bEditor->click();
  EXPECT_EQ(ReadAll(path), "abcd");
  ASSERT_EQ(ui.launches.size(), 1u);
  // The launch string is the editor, a space and the path as it stands, blanks unquoted.
  EXPECT_EQ(ui.launches[0], QString::fromStdString(editor + " " + path));
  EXPECT_EQ(ui.clipboard, "abcd");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Journal entry copied to clipboard");

  // A failed start: the launch's own box, then the browser's.
  ui.programsStart = false;
  ui.messages.clear();
  // This time the start fails, so LaunchExternalEditor shows its own error and the browser then
  // adds its warning.
  browser.bEditor->click();
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].title, "Unable to launch external editor");
  EXPECT_EQ(ui.messages[1].title, "External editor not launched");
  EXPECT_EQ(ui.messages[1].icon, MessageIcon::Warning);
}

TEST_F(JournalBrowserTest, HelpPrintAndHints) {
  TJournalform browser(app);
  browser.bHelpClick();
  ASSERT_EQ(ui.helpCalls.size(), 1u);
  // The help macro must contain the journal browser's topic number.
  EXPECT_NE(ui.helpCalls[0].macro.find(std::to_string(help::topic::kJournalBrowser)), std::string::npos);

  Open(browser, "Jun19-1.txt");
  ui.printerPdf = QString::fromStdString(dir.File("entry.pdf"));
  browser.bPrint->click();
  // Print sends the loaded entry to the default printer, here a PDF file, as one print job.
  EXPECT_TRUE(ReadAll(dir.File("entry.pdf")).starts_with("%PDF"));
  EXPECT_EQ(ui.printJobs.size(), 1u);
}

TEST_F(JournalBrowserTest, TheLauncherOpensTheBrowserModally) {
  shell::TMenuform launcher(app);
  // The modal script checks the browser's title and closes it.
  ui.modalScripts.push_back([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Journal manager");
    dialog.close();
    return static_cast<int>(QDialog::Rejected);
  });
  launcher.bJournal->click();
  // Exactly one modal dialog is run, recorded by its object name.
  EXPECT_EQ(ui.modalDialogs, (std::vector<QString>{"Journalform"}));
  // A browser closed at once still stores its directory as the last one used.
  EXPECT_EQ(Setting(settings::kOptionsSection, settings::key::kJournalLastDir), dir.File("journal"));
}

}  // namespace
}  // namespace journal
