/*
 * Drives QtHelpViewer through its widgets as a user would. Each test builds a small help archive
 * with the zip tool in a temporary directory and runs macros through RunMacro. It then reads the
 * windows made, clicks links and buttons, scrolls, and types into the search panel. The viewer
 * resolves bare help file names against its construction directory and takes window titles and
 * sizes from windows.txt. Failures appear as text in the targeted window.
 */
#include "help/qt_help_viewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

#include "help/qt_help_search_panel.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace help {
namespace {

using testing_support::TempDir;
using testing_support::WriteAll;


using Members = std::vector<std::pair<std::string, std::string>>;

// A small help file made with the zip tool, the way the build makes the real one.
class HelpViewerTest : public ::testing::Test {
 protected:
  // The long topic holds 240 paragraphs, with a link to 43001 before paragraph 120 and an anchor
  // named deep before paragraph 220. This lets tests scroll part way, jump out, and jump within
  // the page from its top link.
  void SetUp() override {
    // A topic far longer than its window, with a link to another topic half
    // way down and a link at the top to a place near its end.
    std::string longTopic = "<h1>Long</h1><p><a href=\"#deep\">Down to the last part</a></p>";
    for (int i = 1; i <= 240; ++i) {
      if (i == 120) longTopic += "<p>Half way: <a href=\"43001\">about Li</a></p>";
      if (i == 220) longTopic += "<p><a name=\"deep\"></a>The last part.</p>";
      longTopic += "<p>Paragraph " + std::to_string(i) + " of a long topic.</p>";
    }
    // Topic 999 is the contents, with a topic link, a link into the gloss window, a link naming no
    // topic, and an in-page anchor link.
    MakeHelpFile("quillon.hlp",
                 {{"windows.txt",
                   "# name|title|width|height\n"
                   "main|Test Help|500|400\n"
                   "linesec|Lines|300|200\n"
                   "gloss|Terms|320|240\n"},
                  {"999.htm",
                   "<h1>Contents</h1><p>See the <a href=\"43001\">Li topic</a> or the "
                   "<a href=\"gloss:91993\">glossary</a> or a <a href=\"somewhere\">bad link</a> or "
                   "<a href=\"#end\">the end</a>.</p><p><a name=\"end\"></a>End.</p>"},
                  {"43001.htm", "<h1>Li</h1><p>The clinging fire.</p>"},
                  {"500.htm", longTopic},
                  {"91993.htm", "<h1>Glossary</h1><p>Yin and yang.</p>"}});
    WriteAll(dir.File("damaged.hlp"), "this is no archive at all, just some words in a file");
  }

  // Zips the members into a help file beside the others.
  void MakeHelpFile(const std::string& name, const Members& members) {
    // Members go into a staging folder named after the archive. The -j option stores them under
    // bare names, which is how the viewer asks for them, and a nonzero exit from the tool ends the
    // test at once.
    const std::filesystem::path stage = dir.path() / (name + "-members");
    std::filesystem::create_directories(stage);
    std::string command = std::string(QUILLON_ZIP_PROGRAM) + " -j -q " + dir.File(name);
    for (const auto& [member, text] : members) {
      WriteAll((stage / member).string(), text);
      command += " " + (stage / member).string();
    }
    ASSERT_EQ(std::system(command.c_str()), 0);
  }

  std::string HelpFile() const { return dir.File("quillon.hlp"); }

  QString Shown(std::string_view window) const {
    HelpWindow* shown = viewer.Window(window);
    return shown != nullptr ? shown->Browser()->toPlainText() : QString("(no window %1)").arg(window.data());
  }

  // Scrolls the way a user would until the text `text` is in sight, near the top.
  static void ScrollTo(HelpWindow& window, const QString& text) {
    QTextBrowser* browser = window.Browser();
    const QTextCursor found = browser->document()->find(text);
    ASSERT_FALSE(found.isNull()) << text.toStdString();
    QScrollBar* scroll = browser->verticalScrollBar();
    // cursorRect is in viewport coordinates, so adding its top to the scroll value brings the text
    // to 20 pixels below the top of the view.
    scroll->setValue(scroll->value() + browser->cursorRect(found).top() - 20);
  }

  // Clicks the link whose text is `text` like a user would.
  static void ClickLink(HelpWindow& window, const QString& text) {
    QTextBrowser* browser = window.Browser();
    const QTextCursor found = browser->document()->find(text);
    ASSERT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor inside(browser->document());
    // One character past the start of the match puts the click point on the link text, not on its
    // left boundary.
    inside.setPosition(found.selectionStart() + 1);
    const QPoint point = browser->cursorRect(inside).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, point);
  }

  TempDir dir;
  testing_support::ScriptedUi ui;
  // dir is declared before viewer, so the directory exists when it becomes the program directory
  // and a bare quillon.hlp resolves to the test archive. mutable lets the const Shown call Window.
  mutable QtHelpViewer viewer{ArchiveHelpMemberLoader(), QString::fromStdString(dir.path().string())};
};

TEST_F(HelpViewerTest, OpensTopicsInTheirWindowsWithTitlesAndSizesFromTheFile) {
  // The program passes the bare name; it is found beside the program.
  viewer.RunMacro(help::HelpParent::MainWindow, "quillon.hlp", "JC(`',999)");
  // The jump names linesec, so the topic opens in that window and not in main. The gloss jump,
  // from a ReadingWindow parent, still opens in gloss.
  viewer.RunMacro(help::HelpParent::MainWindow, "quillon.hlp", "JC(`quillon.hlp>linesec',43001)");
  viewer.RunMacro(help::HelpParent::ReadingWindow, "quillon.hlp", "JC(`quillon.hlp>gloss',91993)");

  struct Expected {
    const char* window;
    const char* text;
    const char* title;
    QSize size;
  };
  for (const Expected& e : {Expected{"main", "Contents", "Test Help", {500, 400}},
                            Expected{"linesec", "The clinging fire.", "Lines", {300, 200}},
                            Expected{"gloss", "Yin and yang.", "Terms", {320, 240}}}) {
    HelpWindow* window = viewer.Window(e.window);
    ASSERT_NE(window, nullptr) << e.window;
    EXPECT_TRUE(window->isVisible()) << e.window;
    EXPECT_FALSE(window->isModal());
    // A help window left open must not keep the program running.
    EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose)) << "would keep the program running";
    EXPECT_TRUE(window->Browser()->toPlainText().contains(e.text)) << e.window;
    EXPECT_EQ(window->windowTitle(), e.title);
    EXPECT_EQ(window->size(), e.size);
  }
}

TEST_F(HelpViewerTest, ReportsWhatItCannotShowInItsOwnWindow) {
  struct Case {
    std::string helpFile;
    const char* macro;
    const char* window;  // where the report shows
    QString report;
  };
  // Each report lands in the window the macro aimed at. An undefined window name and an unknown
  // macro fall back to main, and the bare missing.hlp is reported under its full path beside the
  // program.
  const Case cases[] = {
      {HelpFile(), "JC(`',3914)", "main", "Topic 3914 is not in the help file " + QString::fromStdString(HelpFile())},
      {HelpFile(), "JC(`quillon.hlp>linesec',64023)", "linesec", "Topic 64023 is not in the help file"},
      {"missing.hlp", "JC(`',999)", "main", "The help file " + QString::fromStdString(dir.File("missing.hlp")) +
                                                " cannot be found."},
      {HelpFile(), "JC(`other.hlp>gloss',91993)", "gloss", "other.hlp cannot be found."},
      {HelpFile(), "JC(`quillon.hlp>nowhere',999)", "main", "defines no window named \"nowhere\""},
      {dir.File("damaged.hlp"), "JC(`',999)", "main", "damaged.hlp is damaged or is not a help file"},
      {HelpFile(), "JI(`',999)", "main", "The help command JI(`',999) cannot be carried out"},
  };
  for (const Case& c : cases) {
    EXPECT_NO_THROW(viewer.RunMacro(help::HelpParent::MainWindow, c.helpFile, c.macro));
    EXPECT_TRUE(Shown(c.window).contains(c.report)) << c.macro << " shows: " << Shown(c.window).toStdString();
  }
}

TEST_F(HelpViewerTest, ReportsAnUnreadableArchiveWithTheReadersMessage) {
  // A loader that always throws shows that the reader's own message reaches the page. The empty
  // program directory does not matter here, because the file is given as a full path.
  QtHelpViewer failing([](const std::string&, const std::string&) -> std::vector<std::uint8_t> {
    throw std::runtime_error("Premature end of file reached");
  }, QString());
  EXPECT_NO_THROW(failing.RunMacro(help::HelpParent::MainWindow, HelpFile(), "JC(`',999)"));
  EXPECT_TRUE(failing.Window("main")->Browser()->toPlainText().contains("Premature end of file reached"));
}

TEST_F(HelpViewerTest, LinksJumpByContextNumberAndTheHistoryGoesBackAndForth) {
  viewer.RunMacro(help::HelpParent::MainWindow, HelpFile(), "JC(`',999)");
  HelpWindow& main = *viewer.Window("main");
  // The history buttons are found by object name. Back starts disabled, since nothing was shown
  // before the contents.
  auto* back = main.findChild<QPushButton*>("bBack");
  auto* forward = main.findChild<QPushButton*>("bForward");
  EXPECT_FALSE(back->isEnabled());

  ClickLink(main, "Li topic");
  EXPECT_TRUE(Shown("main").contains("The clinging fire."));
  EXPECT_TRUE(back->isEnabled());
  EXPECT_FALSE(forward->isEnabled());

  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_TRUE(Shown("main").contains("Contents"));
  QTest::mouseClick(forward, Qt::LeftButton);
  EXPECT_TRUE(Shown("main").contains("The clinging fire."));
  QTest::mouseClick(back, Qt::LeftButton);

  // A link naming a window opens the topic there, from the same help file.
  ClickLink(main, "glossary");
  EXPECT_TRUE(Shown("gloss").contains("Yin and yang."));
  EXPECT_TRUE(Shown("main").contains("Contents"));

  ClickLink(main, "the end");  // a place on the same page: a step of the history, no report
  EXPECT_TRUE(Shown("main").contains("Contents"));
  EXPECT_TRUE(back->isEnabled());
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_TRUE(Shown("main").contains("Contents"));

  // A target that is neither a number, a window and number, nor an anchor is reported in the
  // window rather than ignored.
  ClickLink(main, "bad link");
  EXPECT_TRUE(Shown("main").contains("The link somewhere does not name a help topic."));
}

TEST_F(HelpViewerTest, BackReturnsToTheSamePlaceAndStepsBackOverJumpsWithinAPage) {
  viewer.RunMacro(help::HelpParent::MainWindow, HelpFile(), "JC(`',500)");
  HelpWindow& main = *viewer.Window("main");
  // Scroll values mean nothing until the window is laid out on screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  QScrollBar* scroll = main.Browser()->verticalScrollBar();
  auto* back = main.findChild<QPushButton*>("bBack");
  auto* forward = main.findChild<QPushButton*>("bForward");

  ScrollTo(main, "about Li");
  const int halfWay = scroll->value();
  ASSERT_GT(halfWay, 0);
  ClickLink(main, "about Li");
  EXPECT_TRUE(Shown("main").contains("The clinging fire."));
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_TRUE(Shown("main").contains("Paragraph 240"));
  // Back restores the scroll position along with the topic, and a forward-then-back round trip
  // keeps it.
  EXPECT_EQ(scroll->value(), halfWay);
  QTest::mouseClick(forward, Qt::LeftButton);
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_EQ(scroll->value(), halfWay) << "after going forward and back again";

  // A jump to a place in the same topic is a step of the history.
  scroll->setValue(0);
  // From the top, the in-page link scrolls down to the anchor near paragraph 220, further than the
  // half-way point.
  ClickLink(main, "Down to the last part");
  const int lastPart = scroll->value();
  EXPECT_GT(lastPart, halfWay);
  ASSERT_TRUE(back->isEnabled());
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_TRUE(Shown("main").contains("Paragraph 240"));
  EXPECT_EQ(scroll->value(), 0);
  QTest::mouseClick(forward, Qt::LeftButton);
  EXPECT_EQ(scroll->value(), lastPart);
  // The anchor jump was a new step after going back from Li, so it replaced the forward entry to
  // Li; forward now ends at the anchor.
  EXPECT_FALSE(forward->isEnabled()) << "the jump dropped the way forward to Li";
}

TEST_F(HelpViewerTest, TheMainWindowOpensAgainWhereTheUserLeftIt) {
  viewer.RunMacro(help::HelpParent::MainWindow, HelpFile(), "JC(`',999)");
  HelpWindow& main = *viewer.Window("main");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  // The user drags the window and its corner, then closes it.
  main.windowHandle()->setFramePosition(QPoint(133, 97));
  main.windowHandle()->resize(610, 455);
  QTest::qWait(20);
  // The frame position together with the inner size is what the viewer must put back.
  const auto place = [&main] {
    const QRect frame = main.frameGeometry();
    return QString("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(main.width()).arg(main.height()).toStdString();
  };
  const std::string left = place();
  ASSERT_EQ(main.size(), QSize(610, 455));
  main.close();
  ASSERT_FALSE(main.isVisible());
  // A window manager puts a window it shows again wherever it likes unless
  // the program says where; the offscreen platform has none, so the test
  // plays its part.
  main.move(7, 7);

  // Showing any topic in main again must restore the frame position and size the user left,
  // overriding the move to 7,7.
  viewer.RunMacro(help::HelpParent::MainWindow, HelpFile(), "JC(`',43001)");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  EXPECT_EQ(place(), left);
}

TEST_F(HelpViewerTest, AHelpWindowOpenedFromAModalDialogTakesInput) {
  viewer.RunMacro(help::HelpParent::MainWindow, HelpFile(), "JC(`',999)");
  QDialog dialog;
  QString afterBack;
  // A zero timer fires once exec() has started the dialog's modal loop, so the macro and the click
  // run while the dialog blocks other windows.
  QTimer::singleShot(0, &dialog, [&] {
    // As the Help button of a modal dialog does; the click goes through the
    // window system, which drops input to windows a modal dialog blocks.
    viewer.RunMacro(help::HelpParent::MainWindow, HelpFile(), "JC(`',43001)");
    HelpWindow& main = *viewer.Window("main");
    auto* back = main.findChild<QPushButton*>("bBack");
    // The click goes through main's window handle at Back's position. If the dialog blocked main,
    // the page would still show Li.
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, back->mapTo(&main, back->rect().center()));
    afterBack = Shown("main");
    dialog.accept();
  });
  dialog.exec();
  EXPECT_TRUE(afterBack.contains("Contents")) << afterBack.toStdString();
}

// A crafted topic of 5,000 tables nested in one another (17 KB) would
// overflow the stack of the text layout; it is refused, and at once.
TEST_F(HelpViewerTest, RefusesATopicNestedPastTheLimitsAtOnce) {
  std::string crafted;
  // Each part opens a table that is never closed, so the check sees 5000 nested tables.
  for (int i = 0; i < 5000; ++i) crafted += "<table><tr><td>";
  MakeHelpFile("crafted.hlp", {{"windows.txt", "main|Crafted|500|400\n"},
                               {"999.htm", crafted},
                               {"998.htm", "<h1>Fine</h1><table><tr><td>A table.</td></tr></table>"}});
  const std::string file = dir.File("crafted.hlp");
  viewer.RunMacro(help::HelpParent::MainWindow, file, "JC(`',998)");
  QElapsedTimer timer;
  timer.start();
  viewer.RunMacro(help::HelpParent::MainWindow, file, "JC(`',999)");
  HelpWindow& main = *viewer.Window("main");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  // The refusal comes from the check made before layout, so it must appear within 2 seconds.
  EXPECT_LT(timer.elapsed(), 2000);
  EXPECT_TRUE(Shown("main").contains("Topic cannot be shown")) << Shown("main").toStdString();
  // The report names the topic, the file and the table nesting limit of 8.
  EXPECT_TRUE(Shown("main").contains("Topic 999 of the help file " + QString::fromStdString(file) +
                                     " nests tables more than 8 deep. It is not shown."));
  QTest::mouseClick(main.findChild<QPushButton*>("bBack"), Qt::LeftButton);
  EXPECT_TRUE(Shown("main").contains("A table."));
}

// A window list may ask for any size; a window gets no more than the free
// area of the screen, frame and title bar included.
TEST_F(HelpViewerTest, AWindowNeverOutgrowsTheScreen) {
  MakeHelpFile("big.hlp", {{"windows.txt", "main|Big|40000|40000\nlinesec|Wide|3000|200\n"},
                           {"999.htm", "<p>Big.</p>"}});
  ui.screen.availableArea = QRect(0, 30, 1024, 738);  // a task bar of 30 pixels along the top
  ui.screen.captionHeight = 18;
  ui.screen.borderWidth = ui.screen.borderHeight = 1;
  const std::string file = dir.File("big.hlp");
  viewer.RunMacro(help::HelpParent::MainWindow, file, "JC(`',999)");
  viewer.RunMacro(help::HelpParent::MainWindow, file, "JC(`big.hlp>linesec',999)");
  // 1024 less two 1-pixel borders gives 1022, and 738 less the 18-pixel caption and two borders
  // gives 718. The window sits at the top left of the free area, below the task bar. linesec keeps
  // its height of 200, which fits.
  EXPECT_EQ(viewer.Window("main")->size(), QSize(1022, 718));
  EXPECT_EQ(viewer.Window("main")->pos(), QPoint(0, 30));
  EXPECT_EQ(viewer.Window("linesec")->size(), QSize(1022, 200));
}

// The help file as built: Modesty is the theme of hexagram 15, Khien.
TEST_F(HelpViewerTest, SearchFindsATopicByAWordAndShowsItInTheSameWindow) {
  const std::string file = std::string(QUILLON_BINARY_DIR) + "/bin/quillon.hlp";
  viewer.RunMacro(help::HelpParent::MainWindow, file, "JC(`',999)");
  HelpWindow& main = *viewer.Window("main");
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  auto* panel = main.findChild<HelpSearchPanel*>();
  auto* search = main.findChild<QPushButton*>("bSearch");
  auto* field = main.findChild<QLineEdit*>("eSearch");
  auto* results = main.findChild<QListWidget*>("lbResults");
  auto* status = main.findChild<QLabel*>("lSearchStatus");
  ASSERT_TRUE(panel && search && field && results && status);
  EXPECT_FALSE(panel->isVisible());

  // Ctrl+F in the browser opens the panel, checks the Search button and puts focus in the field.
  QTest::keyClick(main.Browser(), Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(panel->isVisible());
  EXPECT_TRUE(search->isChecked());
  EXPECT_TRUE(field->hasFocus());
  QTest::keyClicks(field, "Modesty");
  // Results follow the typing with no Return needed.
  ASSERT_GT(results->count(), 1);
  EXPECT_EQ(results->item(0)->text(), "15. Khien: Modesty");
  EXPECT_EQ(status->text(), QString("%1 topics found.").arg(results->count()));

  // Choosing a result opens it in this window as a history step, so Back returns to the contents
  // page.
  QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->visualItemRect(results->item(0)).center());
  EXPECT_TRUE(Shown("main").contains("15. Khien: Modesty")) << Shown("main").toStdString();
  auto* back = main.findChild<QPushButton*>("bBack");
  ASSERT_TRUE(back->isEnabled());
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_TRUE(Shown("main").contains("I Ching help: contents"));

  // Return in the field opens the best topic.
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_TRUE(Shown("main").contains("15. Khien: Modesty"));

  // Clearing the field empties both the list and the status. A word found nowhere gets a status
  // message but no rows.
  field->clear();
  EXPECT_EQ(results->count(), 0);
  EXPECT_EQ(status->text(), "");
  QTest::keyClicks(field, "xylophone");
  EXPECT_EQ(results->count(), 0);
  EXPECT_EQ(status->text(), "No topic contains \u201Cxylophone\u201D.");

  // Escape hides the panel and unchecks the Search button; clicking the button opens the panel
  // again.
  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(search->isChecked());
  QTest::mouseClick(search, Qt::LeftButton);
  EXPECT_TRUE(panel->isVisible());
}

// Every window searches; a file that cannot be read says so in the panel.
TEST_F(HelpViewerTest, EveryWindowSearchesTheFileOfItsPage) {
  viewer.RunMacro(help::HelpParent::MainWindow, HelpFile(), "JC(`quillon.hlp>linesec',43001)");
  HelpWindow& lines = *viewer.Window("linesec");
  // OpenSearch opens the panel from code, and it searches the help file of this window's page.
  lines.OpenSearch();
  QTest::keyClicks(lines.findChild<QLineEdit*>("eSearch"), "YIN");
  auto* results = lines.findChild<QListWidget*>("lbResults");
  ASSERT_EQ(results->count(), 1);
  EXPECT_EQ(results->item(0)->text(), "Glossary");
  lines.SearchPanel()->ChooseRow(0);
  EXPECT_TRUE(Shown("linesec").contains("Yin and yang."));
  // The chosen result shows in the window that searched, even for a topic that links send to
  // gloss; no gloss window is made.
  EXPECT_EQ(viewer.Window("gloss"), nullptr);

  viewer.RunMacro(help::HelpParent::MainWindow, dir.File("damaged.hlp"), "JC(`',999)");
  HelpWindow& main = *viewer.Window("main");
  main.OpenSearch();
  // For a file that cannot be read as an archive, the status reports it instead of listing
  // results.
  EXPECT_TRUE(main.findChild<QLabel*>("lSearchStatus")->text().contains("cannot be searched"))
      << main.findChild<QLabel*>("lSearchStatus")->text().toStdString();
}

}  // namespace
}  // namespace help
