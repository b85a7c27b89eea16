// The journal commands of the reading window: Load file, Save, Save as,
// printing, the external editor and the draft kept between runs; and the
// overwrite-or-append question.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "journal/journal_files.h"
#include "journal/overwrite_or_append_dialog.h"
#include "journal/qt_journal_commands.h"
#include "platform/dialog_place.h"
#include "platform/qt_ui.h"
#include "reading/reading_window.h"
#include "settings/settings.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "widgets/transparent_bitmap.h"

namespace journal {
namespace {

using platform::MessageIcon;
using testing_support::ReadAll;
using testing_support::ScriptedUi;
using testing_support::TempDir;
using testing_support::WriteAll;

class ReadingJournalTest : public ::testing::Test {
 protected:
  // Each test gets a fresh temporary tree holding the settings file and the journal directory. The
  // archive comes from the build tree, and the scripted clock is fixed so that date-format saves
  // get predictable names such as Jun19-1.txt.
  ReadingJournalTest() {
    std::filesystem::create_directory(dir.path() / "journal");
    app.paths.SettingsFile = dir.File("quillon.ini");
    app.paths.ArchivePath = std::string(QUILLON_BINARY_DIR) + "/bin/quillon.bin";
    app.paths.JournalDir = dir.File("journal");
    ui.clock.local = {2026, 6, 19, 21, 5, 0, 0};
    // The overwrite choice outlives any one dialog, so it is reset here to keep one test's answer
    // from leaking into the next.
    TCustMsg::SetOverwriteChosen(false);
  }

  std::string Entry(const char* name) const { return dir.File(std::string("journal/") + name); }
  // Gives an empty QString when no box was shown, so tests can compare without checking the count
  // first.
  QString LastMessage() const { return ui.messages.empty() ? QString() : ui.messages.back().text; }
  // The Load file question answered by pressing one of its buttons, or closed otherwise.
  void AnswerLoad(const char* button) {
    // Queued for the next modal dialog the scripted UI runs. The button is found by object name
    // and clicked, and the dialog's own result is returned. A null name returns Rejected without
    // touching the dialog, as closing it would.
    ui.modalScripts.push_back([button](QDialog& dialog) {
      if (button == nullptr) return static_cast<int>(QDialog::Rejected);
      dialog.findChild<QPushButton*>(button)->click();
      return dialog.result();
    });
  }

  TempDir dir;
  ScriptedUi ui;
  settings::AppState app;
};

// Save, Save as and Print need the memo to count four characters, with a line break counting two.
// So "abc" leaves them off while a, line break, b turns them on. Load file stays enabled even for
// an empty memo.
TEST_F(ReadingJournalTest, SaveAndPrintNeedFourCharactersALineBreakCountingTwo) {
  reading::TChingform window(app);
  struct Case {
    const char* text;
    bool enabled;
  };
  for (const Case& c : {Case{"", false}, Case{"abc", false}, Case{"abcd", true}, Case{"a\nb", true}}) {
    window.Journal->setPlainText(c.text);
    window.UpdateJournalMenu();
    for (QAction* item : {window.mSaveFile, window.mSaveAs, window.mPrint}) {
      EXPECT_EQ(item->isEnabled(), c.enabled) << c.text << " " << item->objectName().toStdString();
    }
    EXPECT_TRUE(window.mLoadFile->isEnabled());
  }
}

TEST_F(ReadingJournalTest, SavingThreeTimesOnOneDayWritesThreeNumberedFiles) {
  reading::TChingform window(app);
  window.Journal->setPlainText("Question: the move\nA long paragraph that word wrap breaks on screen only.");
  // Each save takes the next number for the day and writes its line break as CR LF. Exactly one
  // information box follows each save, and the box is cleared before the next round.
  for (const char* name : {"Jun19-1.txt", "Jun19-2.txt", "Jun19-3.txt"}) {
    window.mSaveFile->trigger();
    EXPECT_EQ(ReadAll(Entry(name)), "Question: the move\r\nA long paragraph that word wrap breaks on screen only.");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "File saved");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(ui.messages[0].text, QString::fromStdString("Journal entry saved as " + Entry(name) + "."));
    ui.messages.clear();
  }
  // A gap is filled first.
  std::filesystem::remove(Entry("Jun19-2.txt"));
  // With Jun19-2.txt removed, the lowest free number, 2, is chosen rather than 4.
  window.mSaveFile->trigger();
  EXPECT_TRUE(std::filesystem::exists(Entry("Jun19-2.txt")));
  EXPECT_FALSE(std::filesystem::exists(Entry("Jun19-4.txt")));
}

TEST_F(ReadingJournalTest, TheNinetyNinthEntryIsTheLastOfTheDay) {
  // All 99 numbers for the day are taken before the window exists.
  for (int n = 1; n <= 99; ++n) WriteAll(Entry(("Jun19-" + std::to_string(n) + ".txt").c_str()), "x");
  reading::TChingform window(app);
  window.Journal->setPlainText("one entry too many");
  window.mSaveFile->trigger();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Entry limit reached for today");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(ui.messages[0].text,
            "Limit of 99 journal entries for this date has been reached. You must erase one or more journal entries "
            "before you can save this entry in date format, or select Save As instead.");
  // The refusal writes nothing: the directory still holds exactly the 99 files.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "journal"), {}), 99);
}

TEST_F(ReadingJournalTest, SaveAsWritesExactlyTheChosenName) {
  reading::TChingform window(app);
  window.Journal->setPlainText("abc");
  // Answers are used in order: the first names the file, and the second, nullopt, cancels the next
  // dialog.
  ui.saveFileAnswers = {QString::fromStdString(Entry("entry")), std::nullopt};
  window.mSaveAs->trigger();
  // The name is used as given, with no .txt added.
  EXPECT_EQ(ReadAll(Entry("entry")), "abc");
  EXPECT_EQ(LastMessage(), QString::fromStdString("Journal entry saved as " + Entry("entry") + "."));
  window.mSaveAs->trigger();  // cancelled: nothing more
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(ReadingJournalTest, AFailedSaveIsReportedAndKeepsTheMemo) {
  // Pointing the journal at a directory that does not exist makes the date-format save fail.
  app.paths.JournalDir = dir.File("no such directory");
  reading::TChingform window(app);
  window.Journal->setPlainText("precious words");
  window.mSaveFile->trigger();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
  // The error box carries the system's own reason.
  EXPECT_TRUE(ui.messages[0].text.contains("No such file or directory")) << ui.messages[0].text.toStdString();
  EXPECT_EQ(window.Journal->toPlainText(), "precious words");
}

TEST_F(ReadingJournalTest, TextBeyondWindows1252IsKeptAsUtf8AndComesBack) {
  reading::TChingform window(app);
  const QString text = QString::fromUtf8("\xE2\x98\xAF Qi\xC3\xA1n, the creative\n");
  window.Journal->setPlainText(text);
  window.mSaveFile->trigger();
  // The text has a character outside Windows-1252, so the file starts with the UTF-8 byte order
  // mark, and the trailing line break is stored as CR LF.
  EXPECT_EQ(ReadAll(Entry("Jun19-1.txt")), "\xEF\xBB\xBF\xE2\x98\xAF Qi\xC3\xA1n, the creative\r\n");
  window.Journal->clear();
  ui.openFileAnswers = {QString::fromStdString(Entry("Jun19-1.txt"))};
  // Button1 overwrites, so the memo becomes exactly the loaded text, its CR LF turned back into a
  // single line break.
  AnswerLoad("Button1");
  window.mLoadFile->trigger();
  EXPECT_EQ(window.Journal->toPlainText(), text);
}

TEST_F(ReadingJournalTest, LoadFileOverwritesOrAppendsAndTheChoiceIsKept) {
  // The file mixes a lone CR with a CR LF, and both become plain line breaks in the memo.
  WriteAll(Entry("old.txt"), "loaded\rfrom disk\r\n");
  reading::TChingform window(app);
  const QString file = QString::fromStdString(Entry("old.txt"));

  window.Journal->setPlainText("mine");
  ui.openFileAnswers = {file};
  AnswerLoad("Button1");
  window.mLoadFile->trigger();
  EXPECT_EQ(window.Journal->toPlainText(), "loaded\nfrom disk\n");
  EXPECT_TRUE(TCustMsg::OverwriteChosen());
  // The overwrite is a single undo step.
  window.Journal->undo();  // one step brings the entry back
  EXPECT_EQ(window.Journal->toPlainText(), "mine");

  // Closed without a button: the last choice stands.
  ui.openFileAnswers = {file};
  // With the question closed, the stored overwrite choice is applied again.
  AnswerLoad(nullptr);
  window.mLoadFile->trigger();
  EXPECT_EQ(window.Journal->toPlainText(), "loaded\nfrom disk\n");

  window.Journal->setPlainText("mine");
  ui.openFileAnswers = {file};
  AnswerLoad("Button2");
  window.mLoadFile->trigger();
  // Button2 appends the loaded text after a line break and records append as the choice. It also
  // leaves the loaded text on the clipboard.
  EXPECT_EQ(window.Journal->toPlainText(), "mine\nloaded\nfrom disk\n");
  EXPECT_FALSE(TCustMsg::OverwriteChosen());
  EXPECT_EQ(ui.clipboard, "loaded\nfrom disk\n");

  // Cancelling the file dialog asks nothing; a file that cannot be read changes nothing.
  ui.modalDialogs.clear();
  // No open-file answer is queued, so the file dialog counts as cancelled and no question follows.
  window.mLoadFile->trigger();
  EXPECT_TRUE(ui.modalDialogs.empty());
  ui.openFileAnswers = {QString::fromStdString(Entry("gone.txt"))};
  AnswerLoad("Button1");
  // A missing file gives an error box and leaves the memo as it was.
  window.mLoadFile->trigger();
  EXPECT_EQ(ui.messages.back().icon, MessageIcon::Error);
  EXPECT_EQ(window.Journal->toPlainText(), "mine\nloaded\nfrom disk\n");
}

TEST_F(ReadingJournalTest, TheOverwriteQuestionIsLaidOutAndCentredOnTheReadingWindow) {
  const QRect parent(100, 20, 600, 480);
  // Built straight from a frame rectangle, with no reading window at all.
  TCustMsg question(parent);
  EXPECT_EQ(question.windowTitle(), "Overwrite or append?");
  EXPECT_EQ(question.size(), QSize(402, 132));
  EXPECT_EQ(question.Label1->geometry(), QRect(76, 24, 313, 49));
  EXPECT_EQ(question.Image1->geometry(), QRect(24, 28, 32, 32));
  EXPECT_EQ(question.Button1->geometry(), QRect(84, 88, 113, 23));
  EXPECT_EQ(question.Button2->geometry(), QRect(212, 88, 109, 23));
  EXPECT_TRUE(question.Button2->isDefault());
  EXPECT_EQ(question.Button1->text(), "&Overwrite");
  EXPECT_EQ(question.Button2->text(), "&Append");
  // The dialog must sit where CentredFrame places a frame of its size inside the parent rectangle.
  EXPECT_EQ(question.pos(), platform::CentredFrame(parent, question.size()).topLeft());
}

TEST_F(ReadingJournalTest, TheExternalEditorGetsTheEntryOnTheClipboard) {
  const std::string editor = dir.File("my editor");
  WriteAll(editor, "#!/bin/sh\n");
  settings::ProfileFile profile(app.paths.SettingsFile);
  app.flags.UseExternalEditor = true;
  reading::TChingform window(app);

  // Five characters are too few for the editor: the result is a warning, no launch and an
  // untouched clipboard.
  window.Journal->setPlainText("12345");  // 5 characters: not enough
  window.mExtEdit->trigger();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "External editor not launched");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(ui.messages[0].text,
            "Unable to launch external editor. Check file path or close the editor if it is currently open and retry "
            "this operation.");
  EXPECT_TRUE(ui.clipboard.isEmpty());

  struct Case {
    std::string setting;
    bool starts;
    const char* title;
    MessageIcon icon;
  };
  // An empty setting and a path to a missing file are reported without trying to start anything.
  // Only the existing editor is launched, and whether it starts decides between the error box and
  // the information box.
  const Case cases[] = {
      {"", true, "Editor not found", MessageIcon::Error},
      {dir.File("deleted editor"), true, "External editor not found", MessageIcon::Error},
      {editor, false, "Unable to launch external editor", MessageIcon::Error},
      {editor, true, "Journal entry copied to clipboard", MessageIcon::Information},
  };
  window.Journal->setPlainText("12\n456");  // 6 characters with the line break
  for (const Case& c : cases) {
    profile.WriteString(settings::kOptionsSection, settings::key::kExternalEditor, c.setting);
    ui.programsStart = c.starts;
    ui.messages.clear();
    ui.launches.clear();
    window.mExtEdit->trigger();
    ASSERT_EQ(ui.messages.size(), 1u) << c.title;
    EXPECT_EQ(ui.messages[0].title, c.title);
    EXPECT_EQ(ui.messages[0].icon, c.icon);
    // Launches are counted only in the cases whose setting names the existing file.
    EXPECT_EQ(ui.launches.size(), c.setting == editor ? 1u : 0u) << c.title;
  }
  EXPECT_EQ(ui.clipboard, "12\n456");
  // The clipboard carries the entry, so the launch string is the editor path plus a space, with no
  // file.
  EXPECT_EQ(ui.launches[0], QString::fromStdString(editor) + " ");  // the program alone, no argument
  // The whole memo is left selected, and selectedText reports its line break as the Unicode
  // paragraph separator.
  EXPECT_EQ(window.Journal->textCursor().selectedText(), QString("12") + QChar::ParagraphSeparator + "456");
  // messages[0] here comes from the last case, the successful start.
  EXPECT_EQ(ui.messages[0].text,
            "Current journal entry copied to clipboard, ready to paste into your external editor. Be sure to use the "
            "journal menu's Copy commands now, since Paste commands will only apply to the internal journal editor.");
}

TEST_F(ReadingJournalTest, EditorMessagesQuoteTheirTexts) {
  settings::ProfileFile profile(app.paths.SettingsFile);
  const std::string editor = dir.File("editor");
  WriteAll(editor, "");
  struct Case {
    std::string setting;
    QString text;
  };
  // The third text shows the editor and the file joined by one space, with the blank in the file
  // name left unquoted.
  const Case cases[] = {
      {"", "No entry found for external editor. Select an external text editor from the options menu for use in "
           "this operation."},
      {dir.File("gone"),
       "Your specified external editor could not be located. Use the options dialog to reselect your preferred "
       "editor (e.g. Notepad, Word or Wordpad) from its current location prior to retrying this operation."},
      {editor, QString::fromStdString("Unable to launch " + editor + " " + dir.File("a b.txt") +
                                      ". The program may already be open or may be unavailable to the system at "
                                      "this time.")},
  };
  // No program starts in these cases, so the third one reaches the launch-failure text.
  ui.programsStart = false;
  for (const Case& c : cases) {
    profile.WriteString(settings::kOptionsSection, settings::key::kExternalEditor, c.setting);
    ui.messages.clear();
    // Called with no parent window, it returns false for each of the three failures.
    EXPECT_FALSE(LaunchExternalEditor(nullptr, app, QString::fromStdString(dir.File("a b.txt"))));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.text);
  }
}

TEST_F(ReadingJournalTest, AnEditorWhosePathHasBlanksStartsWithTheFileAsOneArgument) {
  // A real start, through the system: the "editor" writes down the argument it was given.
  std::filesystem::create_directory(dir.path() / "my tools");
  const std::string editor = dir.File("my tools/tiny editor");
  const std::string record = dir.File("argument.txt");
  // The script writes its argument count and first argument to a .part file and then renames it,
  // so the record appears only once it is complete.
  WriteAll(editor, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + record + ".part' && mv '" + record + ".part' '" +
                       record + "'\n");
  // The script must be executable for the system to start it.
  std::filesystem::permissions(editor, std::filesystem::perms::owner_all);
  settings::ProfileFile(app.paths.SettingsFile)
      .WriteString(settings::kOptionsSection, settings::key::kExternalEditor, editor);
  const std::string entry = Entry("an entry with blanks.txt");
  platform::QtUi system;
  // SetUi returns the UI it replaces. The scripted one is put back right after the launch, before
  // any assertion can return early.
  platform::Ui* scripted = platform::SetUi(&system);
  const bool started = LaunchExternalEditor(nullptr, app, QString::fromStdString(entry));
  platform::SetUi(scripted);
  ASSERT_TRUE(started);
  // Polls up to 100 times at 50 ms each, about five seconds, letting the event loop run while the
  // started process works.
  for (int waited = 0; waited < 100 && !std::filesystem::exists(record); ++waited) QTest::qWait(50);
  // One argument holding the whole path, blanks included.
  EXPECT_EQ(ReadAll(record), "1|" + entry);
}

TEST_F(ReadingJournalTest, PrintingGoesToTheDefaultPrinterOrSaysThereIsNone) {
  reading::TChingform window(app);
  window.Journal->setPlainText("First line\n\tindented\n");
  // The scripted UI has no printer until printerPdf is set.
  window.mPrint->trigger();  // no printer
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
  EXPECT_TRUE(ui.messages[0].text.contains("printer"));

  // Setting printerPdf makes the default printer write a PDF there, and a successful print shows
  // no box.
  ui.printerPdf = QString::fromStdString(dir.File("printed.pdf"));
  ui.messages.clear();
  window.mPrint->trigger();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(ReadAll(dir.File("printed.pdf")).starts_with("%PDF"));
}

TEST_F(ReadingJournalTest, TheMemoPrintsTwoPointsLargerInThePrinterFamily) {
  struct Case {
    const char* family;
    int points;
    const char* printedFamily;
    int printedPoints;
  };
  // Fixedsys becomes Courier New while Arial stays. Both grow by two points, 8 to 10 and 12 to 14,
  // and bold is kept.
  for (const Case& c : {Case{"Fixedsys", 8, "Courier New", 10}, Case{"Arial", 12, "Arial", 14}}) {
    QFont memoFont(c.family);
    memoFont.setPointSize(c.points);
    memoFont.setBold(true);
    const QFont printed = PrinterFont(memoFont);
    EXPECT_EQ(printed.family(), c.printedFamily);
    EXPECT_EQ(printed.pointSize(), c.printedPoints);
    EXPECT_TRUE(printed.bold());
  }
}

TEST_F(ReadingJournalTest, PrintedLinesAreTheLinesAsDisplayed) {
  QPlainTextEdit memo;
  memo.resize(200, 100);
  // Sixty words joined by single spaces, far too wide for a 200-pixel memo.
  const QString paragraph = QString("word ").repeated(60).trimmed();
  memo.setPlainText("short\n" + paragraph + "\n\nlast\n");
  memo.setLineWrapMode(QPlainTextEdit::NoWrap);
  // Without wrapping, each paragraph is one line and the blank paragraph is an empty line. The
  // final line break adds no trailing empty line.
  EXPECT_EQ(DisplayedLines(memo),
            (std::vector<QString>{"short", paragraph, "", "last"}));
  memo.setLineWrapMode(QPlainTextEdit::WidgetWidth);
  const std::vector<QString> wrapped = DisplayedLines(memo);
  ASSERT_GT(wrapped.size(), 6u);
  EXPECT_EQ(wrapped.front(), "short");
  EXPECT_TRUE(wrapped[1].startsWith("word word"));
  EXPECT_EQ(wrapped.back(), "last");
  QString joined;
  // Lines from 1 up to the third from last are the wrapped pieces of the paragraph; the last two
  // are the empty line and "last". Joined with no separator they equal the paragraph, so each
  // piece keeps the space at its break.
  for (std::size_t i = 1; i + 2 < wrapped.size(); ++i) joined += wrapped[i];
  EXPECT_EQ(joined, paragraph);
  memo.clear();
  // An empty memo yields no lines at all.
  EXPECT_TRUE(DisplayedLines(memo).empty());
}

TEST_F(ReadingJournalTest, PrintedPagesCarryTheTextAndBreakWhenFull) {
  // A picture stands for the page: lettering at its top left, and a long
  // entry asks for further pages.
  QImage page(400, 300, QImage::Format_RGB32);
  page.fill(Qt::white);
  QFont font("Courier New");
  font.setPointSize(10);
  int pages = 1;
  // Forty lines do not fit a 300-pixel page, so the new-page callback must be called at least
  // once.
  PaintLines(page, std::vector<QString>(40, "A printed line of the journal"), font, Qt::black, [&] { ++pages; });
  EXPECT_GT(pages, 1);
  int inked = 0;
  // Counts the non-white pixels in the top-left corner, 40 by 20, where the first line is drawn.
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) inked += page.pixel(x, y) != QColor(Qt::white).rgb() ? 1 : 0;
  }
  EXPECT_GT(inked, 0);
}

TEST_F(ReadingJournalTest, TheJournalIsKeptAsADraftAndComesBackWithItsOwnUndoStep) {
  const QString draft = QString::fromStdString(dir.File("data/journal-draft.txt"));
  {
    reading::TChingform window(app);
    window.Journal->setPlainText("unfinished thoughts\n\xE2\x98\xAF");
    EXPECT_TRUE(window.KeepDraft(draft));
  }
  reading::TChingform next(app);
  next.RestoreDraft(draft);
  EXPECT_EQ(next.Journal->toPlainText(), QString::fromUtf8("unfinished thoughts\n\xE2\x98\xAF"));
  // The restored draft is one undo step, so a single undo leaves the memo empty.
  next.Journal->undo();
  EXPECT_EQ(next.Journal->toPlainText(), "");
  // Keeping an empty journal still succeeds, but it removes the draft file.
  EXPECT_TRUE(next.KeepDraft(draft));  // an empty journal leaves no draft
  EXPECT_FALSE(QFile::exists(draft));
  // None of the draft handling shows a box.
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace journal
