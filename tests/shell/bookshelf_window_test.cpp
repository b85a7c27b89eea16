/*
 * Tests TBooksform, the bookshelf dialog with three fixed book buttons, five user slots and a
 * right-click menu, driven through real Qt widgets and events. ScriptedUi replaces the platform's
 * dialogs. It hands out queued answers for file, text and message prompts and records help calls,
 * launches and message boxes, so each test queues its answers first and then checks the records.
 * Slots are kept in the books section as UserBookN and UserTitleN with N from 1 to 5, while the
 * widget arrays bCus and lCus are indexed from 0, so slot 3 is bCus[2]. The window position goes
 * to WritingsLeft and WritingsTop.
 */
#include "shell/bookshelf_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "platform/application.h"
#include "settings/settings.h"
#include "shell/launcher_window.h"
#include "support/controls.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace shell {
namespace {

using platform::MessageButtons;
using platform::MessageIcon;
using platform::MessageResult;
using testing_support::Find;
using testing_support::ScriptedUi;
using testing_support::TempDir;

// The default named in this warning is the slot's own default title, so the text matches slot 3
// only, the slot the description tests configure.
const QString kNoDescription =
    "You must enter a description for this button or use the default description (Custom book 3).\n"
    "Press CANCEL to accept the default or OK to retry.";

class BookshelfTest : public ::testing::Test {
 protected:
  // Pointing the settings file into the test's temp dir keeps each test's stored slots apart.
  BookshelfTest() { app.paths.SettingsFile = dir.File("quillon.ini"); }

  settings::ProfileFile Profile() const { return settings::ProfileFile(app.paths.SettingsFile); }
  // Returns (absent) for a missing key, so a deleted key can be told apart from a key holding an
  // empty string.
  std::string Stored(const std::string& key) const {
    return Profile().ReadString(settings::kBooksSection, key, "(absent)");
  }
  // An existing file in the test's directory.
  QString MakeFile(const std::string& name) const {
    const std::string path = dir.File(name);
    testing_support::WriteAll(path, "text");
    return QString::fromStdString(path);
  }
  static void RightClick(QToolButton* button) {
    // Sends the context-menu event straight to the button instead of a mouse press. This opens PM1
    // and sets RightClickedSlot without a real pointer.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(button, &event);
  }
  // Right-clicks custom button `slot` and picks `item` from its menu.
  static void Command(TBooksform& shelf, int slot, QAction* item) {
    // Slot numbers here are 1-based like the settings keys, hence slot - 1.
    RightClick(shelf.bCus[slot - 1]);
    // The menu is hidden before the action is triggered. The slot stays remembered from the right
    // click, so the action works on it as if it had been picked from the menu.
    shelf.PM1->hide();
    item->trigger();
  }
  std::vector<std::string> Macros() const {
    std::vector<std::string> macros;
    // Only macros are compared here; each test checks the help file separately where it matters.
    for (const auto& call : ui.helpCalls) macros.push_back(call.macro);
    return macros;
  }

  TempDir dir;
  ScriptedUi ui;
  settings::AppState app;
};

TEST_F(BookshelfTest, FreshShelfHasItsLayoutAndFiveEmptySlots) {
  TBooksform shelf(app);
  EXPECT_EQ(shelf.windowTitle(), "Writings of the sages");
  EXPECT_EQ(shelf.size(), QSize(474, 363));
  EXPECT_EQ(Find<QGroupBox>(shelf, "GroupBox1")->geometry(), QRect(16, 12, 441, 301));
  struct Placed {
    const char* button;
    const char* label;
    int top;
    QString text;
  };
  // The fixed books sit 32 pixels apart starting at 28, and the custom slots start at 132, below
  // the bevel at 122. Each label starts at x 48, 6 pixels lower than its button, and empty slots
  // have blank captions.
  const Placed rows[] = {{"bQuillon", "Label1", 28, "The I Ching"},  {"bArtofwar", "Label2", 60, "The Art of War"},
                         {"bTao", "Label3", 92, "The Tao Te Ching"}, {"bCus1", "lCus1", 132, ""},
                         {"bCus2", "lCus2", 164, ""},                {"bCus3", "lCus3", 196, ""},
                         {"bCus4", "lCus4", 228, ""},                {"bCus5", "lCus5", 260, ""}};
  for (const Placed& row : rows) {
    auto* button = Find<QToolButton>(shelf, row.button);
    auto* label = Find<QLabel>(shelf, row.label);
    ASSERT_TRUE(button && label);
    EXPECT_EQ(button->geometry(), QRect(16, row.top, 25, 25)) << row.button;
    EXPECT_FALSE(button->icon().isNull()) << row.button;
    EXPECT_EQ(label->geometry(), QRect(48, row.top + 6, 297, 21)) << row.label;
    EXPECT_EQ(label->text(), row.text) << row.label;
  }
  EXPECT_EQ(Find<QWidget>(shelf, "Bevel1")->geometry(), QRect(14, 122, 409, 2));
  EXPECT_EQ(Find<QCheckBox>(shelf, "HintsOn")->pos(), QPoint(16, 328));
  EXPECT_EQ(Find<QPushButton>(shelf, "bHelp")->geometry(), QRect(304, 324, 75, 23));
  EXPECT_EQ(Find<QPushButton>(shelf, "bClose")->geometry(), QRect(384, 324, 75, 23));
  QStringList items;
  for (QAction* item : shelf.PM1->actions()) items << item->objectName() + "=" + item->text();
  // mPath has no caption until a slot with a stored path is right-clicked, when it becomes the
  // launch item.
  EXPECT_EQ(items, QStringList({"Configure1=&Configure", "Remove1=&Remove", "Changepath1=C&hange path", "mPath="}));
}

// Each fixed button, the Help button and F1 call quillon.hlp with a JC macro carrying a context
// number. Help and F1 share 21364, and none of them launches anything.
TEST_F(BookshelfTest, FixedBooksAndHelpOpenTheirTopics) {
  TBooksform shelf(app);
  shelf.show();
  QTest::mouseClick(shelf.bQuillon, Qt::LeftButton);
  QTest::mouseClick(shelf.bArtofwar, Qt::LeftButton);
  QTest::mouseClick(shelf.bTao, Qt::LeftButton);
  QTest::mouseClick(shelf.bHelp, Qt::LeftButton);
  // F1 reaches the form's key handling only in an active window, so the test waits for activation
  // first.
  shelf.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&shelf));
  QTest::keyClick(&shelf, Qt::Key_F1);
  EXPECT_EQ(Macros(), std::vector<std::string>({"JC(`',93674)", "JC(`',91992)", "JC(`',91991)", "JC(`',21364)",
                                                "JC(`',21364)"}));
  for (const auto& call : ui.helpCalls) EXPECT_EQ(call.file, "quillon.hlp");
  EXPECT_TRUE(ui.launches.empty());
}

// Captions come only from UserTitleN and launches only from UserBookN, each on its own. Slot 4
// shows a title but launches nothing; slot 5 launches but shows no caption.
TEST_F(BookshelfTest, SlotsComeFromTheSettingsAndLaunchTheirPaths) {
  const QString document = MakeFile("notes.txt");
  settings::ProfileFile profile = Profile();
  profile.WriteString(settings::kBooksSection, "UserBook2", document.toStdString());
  profile.WriteString(settings::kBooksSection, "UserTitle2", "My notes");
  profile.WriteString(settings::kBooksSection, "UserTitle4", "Title without a book");
  profile.WriteString(settings::kBooksSection, "UserBook5", "C:\\Games\\Chess.EXE");
  TBooksform shelf(app);
  QStringList captions;
  for (QLabel* label : shelf.lCus) captions << label->text();
  EXPECT_EQ(captions, QStringList({"", "My notes", "", "Title without a book", ""}));

  for (QToolButton* button : shelf.bCus) QTest::mouseClick(button, Qt::LeftButton);
  // A document launch is recorded as open plus the path. A program launch is the path with a
  // trailing space, the form the missing .EXE path takes here.
  EXPECT_EQ(ui.launches, std::vector<QString>({"open " + document, "C:\\Games\\Chess.EXE "}));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(BookshelfTest, AProgramThatWillNotStartIsReportedAndKeepsItsPath) {
  // This path does not exist and ends in .txt, yet it goes the program route. With programsStart
  // false, the failure brings an error box naming the path, and the stored key is left as it was.
  const std::string program = "/nowhere/tools.exe/notes.txt";
  Profile().WriteString(settings::kBooksSection, "UserBook1", program);
  ui.programsStart = false;
  TBooksform shelf(app);
  QTest::mouseClick(shelf.bCus[0], Qt::LeftButton);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "E-book load failed");
  EXPECT_EQ(ui.messages[0].text,
            "Unable to launch specified e-book (/nowhere/tools.exe/notes.txt). Program may have been moved, may "
            "already be open, or Windows may be unable to locate or run this program at this time.");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
  EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(Stored("UserBook1"), program);
}

#ifndef Q_OS_WIN
// An executable file goes the program route and is reported when it fails to start. A plain file
// goes through open as a document, and its failure brings no box, so exactly one message appears.
TEST_F(BookshelfTest, AnExecutableFileStartsAsAProgramAndADocumentFailsSilently) {
  const QString program = MakeFile("reader");
  QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QString document = MakeFile("book.pdf");
  settings::ProfileFile profile = Profile();
  profile.WriteString(settings::kBooksSection, "UserBook1", program.toStdString());
  profile.WriteString(settings::kBooksSection, "UserBook2", document.toStdString());
  ui.programsStart = false;  // OpenDocument's failure is not looked at either way
  TBooksform shelf(app);
  QTest::mouseClick(shelf.bCus[0], Qt::LeftButton);
  QTest::mouseClick(shelf.bCus[1], Qt::LeftButton);
  EXPECT_EQ(ui.launches, std::vector<QString>({program + " ", "open " + document}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "E-book load failed");
}
#endif

// mPath shows only for a slot with a stored path. The launch item escapes & as && so that Qt does
// not take the ampersand in the file name as a shortcut marker.
TEST_F(BookshelfTest, TheMenuOffersTheLaunchItemOnlyForAConfiguredSlot) {
  const QString document = MakeFile("notes & more.txt");
  Profile().WriteString(settings::kBooksSection, "UserBook4", document.toStdString());
  TBooksform shelf(app);
  shelf.show();
  RightClick(shelf.bCus[1]);
  EXPECT_TRUE(shelf.PM1->isVisible());
  // RightClickedSlot is 1-based: bCus[1] is slot 2.
  EXPECT_EQ(shelf.RightClickedSlot(), 2);
  EXPECT_FALSE(shelf.mPath->isVisible());
  shelf.PM1->hide();
  QTest::mouseClick(shelf.bCus[1], Qt::LeftButton);  // an empty slot does nothing
  EXPECT_TRUE(ui.launches.empty());

  RightClick(shelf.bCus[3]);
  EXPECT_EQ(shelf.RightClickedSlot(), 4);
  EXPECT_TRUE(shelf.mPath->isVisible());
  EXPECT_EQ(shelf.mPath->text(), "&Launch " + QString(document).replace("&", "&&"));
  shelf.PM1->hide();
  // Triggering mPath launches the slot right-clicked last, slot 4 here.
  shelf.mPath->trigger();
  EXPECT_EQ(ui.launches, std::vector<QString>({"open " + document}));
}

// The title box opens with the slot's default title. A cancelled box keeps that text as the title
// instead of aborting, so the path and Custom book 3 are both stored.
TEST_F(BookshelfTest, ConfiguringWithTheDefaultTitleStoresAndShowsIt) {
  const QString document = MakeFile("notes.txt");
  TBooksform shelf(app);
  ui.openFileAnswers = {document};
  ui.textAnswers = {std::nullopt};  // the box cancelled: its text stands
  Command(shelf, 3, shelf.Configure1);
  // Text prompts are recorded as title|label.
  EXPECT_EQ(ui.textPrompts, std::vector<QString>({"Custom book title|Enter button description:"}));
  EXPECT_EQ(ui.textInitials, std::vector<QString>({"Custom book 3"}));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Stored("UserBook3"), document.toStdString());
  EXPECT_EQ(Stored("UserTitle3"), "Custom book 3");
  EXPECT_EQ(shelf.lCus[2]->text(), "Custom book 3");
  QTest::mouseClick(shelf.bCus[2], Qt::LeftButton);
  EXPECT_EQ(ui.launches, std::vector<QString>({"open " + document}));
}

// An empty or all-blank title brings a warning. OK opens the text box again, and Cancel takes the
// default title. So the count of warnings equals the queued box answers: two in the first case,
// from empty, OK, empty again, Cancel.
TEST_F(BookshelfTest, AnEmptyDescriptionIsAskedForAgainOrReplacedByTheDefault) {
  struct Case {
    const char* name;
    std::deque<std::optional<QString>> titles;
    std::deque<MessageResult> boxAnswers;
    std::string expected;
  };
  const Case cases[] = {
      {"cancel takes the default", {"", ""}, {MessageResult::Ok, MessageResult::Cancel}, "Custom book 3"},
      {"OK asks again", {"", "Poems"}, {MessageResult::Ok}, "Poems"},
      {"blanks are no description", {"   "}, {MessageResult::Cancel}, "Custom book 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    ui.openFileAnswers = {MakeFile("poems.txt")};
    ui.textAnswers = c.titles;
    ui.messageAnswers = c.boxAnswers;
    // A new shelf per case reads slot 3 fresh from the settings that the earlier cases also wrote.
    TBooksform shelf(app);
    Command(shelf, 3, shelf.Configure1);
    ASSERT_EQ(ui.messages.size(), c.boxAnswers.size());
    for (const auto& box : ui.messages) {
      EXPECT_EQ(box.title, "Invalid button description");
      EXPECT_EQ(box.text, kNoDescription);
      EXPECT_EQ(box.icon, MessageIcon::Warning);
      EXPECT_EQ(box.buttons, MessageButtons::OkCancel);
    }
    EXPECT_EQ(Stored("UserTitle3"), c.expected);
    EXPECT_EQ(shelf.lCus[2]->text().toStdString(), c.expected);
  }
}

// With no file answer queued, the file prompt yields nothing. Configure then reports an error
// before any title prompt and stores nothing.
TEST_F(BookshelfTest, ConfiguringWithoutAFileSaysSoAndChangesNothing) {
  TBooksform shelf(app);
  Command(shelf, 1, shelf.Configure1);  // no file chosen
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Configuration aborted");
  EXPECT_EQ(ui.messages[0].text,
            "New e-book not configured. You must specify a file or program in order to configure an e-book for "
            "this menu.");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
  EXPECT_TRUE(ui.textPrompts.empty());
  EXPECT_EQ(Stored("UserBook1"), "(absent)");
}

// Unlike Configure, a cancelled file prompt for Change path says nothing. A chosen file replaces
// only UserBookN, keeping the title and asking for no text.
TEST_F(BookshelfTest, ChangingThePathKeepsTheTitleAndLaunchesTheNewPath) {
  settings::ProfileFile profile = Profile();
  profile.WriteString(settings::kBooksSection, "UserBook2", "/moved/away.txt");
  profile.WriteString(settings::kBooksSection, "UserTitle2", "Old friend");
  TBooksform shelf(app);
  Command(shelf, 2, shelf.Changepath1);  // cancelled: nothing said, nothing changed
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Stored("UserBook2"), "/moved/away.txt");

  const QString moved = MakeFile("found.txt");
  ui.openFileAnswers = {moved};
  Command(shelf, 2, shelf.Changepath1);
  EXPECT_EQ(Stored("UserBook2"), moved.toStdString());
  EXPECT_EQ(Stored("UserTitle2"), "Old friend");
  EXPECT_EQ(shelf.lCus[1]->text(), "Old friend");
  EXPECT_TRUE(ui.textPrompts.empty());
  QTest::mouseClick(shelf.bCus[1], Qt::LeftButton);
  EXPECT_EQ(ui.launches, std::vector<QString>({"open " + moved}));
}

// Each Remove asks Yes/No first. No leaves both keys and the caption; Yes deletes UserBookN and
// UserTitleN, clears the caption and hides the launch item for the slot.
TEST_F(BookshelfTest, RemovingAsksFirstAndThenDeletesBothKeys) {
  settings::ProfileFile profile = Profile();
  profile.WriteString(settings::kBooksSection, "UserBook5", "/books/one.txt");
  profile.WriteString(settings::kBooksSection, "UserTitle5", "One");
  TBooksform shelf(app);
  ui.messageAnswers = {MessageResult::No, MessageResult::Yes};
  Command(shelf, 5, shelf.Remove1);
  EXPECT_EQ(Stored("UserBook5"), "/books/one.txt");
  EXPECT_EQ(shelf.lCus[4]->text(), "One");
  Command(shelf, 5, shelf.Remove1);
  ASSERT_EQ(ui.messages.size(), 2u);
  for (const auto& box : ui.messages) {
    EXPECT_EQ(box.title, "Confirmation requested");
    EXPECT_EQ(box.text, "Really remove this user-defined item?");
    EXPECT_EQ(box.icon, MessageIcon::Question);
    EXPECT_EQ(box.buttons, MessageButtons::YesNo);
  }
  EXPECT_EQ(Stored("UserBook5"), "(absent)");
  EXPECT_EQ(Stored("UserTitle5"), "(absent)");
  EXPECT_EQ(shelf.lCus[4]->text(), "");
  RightClick(shelf.bCus[4]);
  EXPECT_FALSE(shelf.mPath->isVisible());
  shelf.PM1->hide();

  ui.openFileAnswers = {MakeFile("two.txt")};
  ui.textAnswers = {"Two"};
  // Configure is triggered without a new right-click, so it works on slot 5, still remembered from
  // the last one.
  shelf.Configure1->trigger();
  EXPECT_EQ(Stored("UserTitle5"), "Two");
  EXPECT_EQ(shelf.lCus[4]->text(), "Two");
}

// A new shelf starts at the default 140,50. The Close button and the close box both store the
// position, and the next shelf opens where the last one was.
TEST_F(BookshelfTest, OpensWhereItWasClosed) {
  {
    TBooksform shelf(app);
    shelf.show();
    EXPECT_EQ(shelf.pos(), QPoint(140, 50));
    shelf.move(300, 220);
    QTest::mouseClick(shelf.bClose, Qt::LeftButton);
    EXPECT_FALSE(shelf.isVisible());
  }
  EXPECT_EQ(Profile().ReadInt(settings::kWindowSection, "WritingsLeft", 0), 300);
  EXPECT_EQ(Profile().ReadInt(settings::kWindowSection, "WritingsTop", 0), 220);
  TBooksform again(app);
  again.show();
  EXPECT_EQ(again.pos(), QPoint(300, 220));
  again.move(310, 230);
  again.close();  // the close box stores it too
  EXPECT_EQ(Profile().ReadInt(settings::kWindowSection, "WritingsLeft", 0), 310);
}

// Showing the shelf turns the program-wide hints off. Each click on HintsOn switches that same
// global setting.
TEST_F(BookshelfTest, ShowingSwitchesHintsOffAndTheBoxSwitchesThemForTheProgram) {
  platform::SetHintsEnabled(true);
  TBooksform shelf(app);
  shelf.show();
  EXPECT_FALSE(platform::HintsEnabled());
  QTest::mouseClick(shelf.HintsOn, Qt::LeftButton);
  EXPECT_TRUE(platform::HintsEnabled());
  QTest::mouseClick(shelf.HintsOn, Qt::LeftButton);
  EXPECT_FALSE(platform::HintsEnabled());
}

// The launcher's Books button shows the shelf through the scripted modal runner, which records it
// by class name. The script reads the title and ends the dialog as accepted.
TEST_F(BookshelfTest, TheLauncherOpensTheShelfModally) {
  TMenuform launcher(app);
  QString shownTitle;
  ui.modalScripts.push_back([&](QDialog& dialog) {
    shownTitle = dialog.windowTitle();
    return int(QDialog::Accepted);
  });
  QTest::mouseClick(launcher.bBooks, Qt::LeftButton);
  EXPECT_EQ(ui.modalDialogs, std::vector<QString>({"TBooksform"}));
  EXPECT_EQ(shownTitle, "Writings of the sages");
}

}  // namespace
}  // namespace shell
