/*
 * Drives the main cookie window and its help and about dialogs through a scripted platform layer.
 * That layer records message boxes, launches, modal dialogs and the clipboard, and answers them
 * from queued replies. Each test gets a fresh temporary folder holding the program path and the
 * settings file, plus a fixed clock whose UTC milliseconds seed the cast. Tests build windows from
 * the real resources or from ParagraphResources, press buttons or call their handlers, and check
 * captions, enabled states, stored settings and written files.
 */
#include "cookie/cookie_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "cookie/about_dialog.h"
#include "cookie/cookie_reading.h"
#include "cookie/quick_help_dialog.h"
#include "cookie/res_compress.h"
#include "nougat_resources.h"
#include "nougat_strings.h"
#include "settings/ini_file.h"
#include "support/controls.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "widgets/transparent_bitmap.h"
#include "widgets/balloon_hint.h"

namespace cookie {
namespace {

using platform::MessageButtons;
using platform::MessageIcon;
using platform::MessageResult;
using testing_support::Find;
using testing_support::ReadAll;
using testing_support::ScriptedUi;
using testing_support::TempDir;
using testing_support::WriteAll;

// The program's pictures with interpretation paragraphs of the test's own.
class ParagraphResources {
 public:
  // The items point into container_, which is filled before they are taken, so Module() must not
  // outlive this object. Pictures are copied for the hexagrams the tests cast (62, 20 and 24), for
  // 1 and 2, and for the square picture 99.
  explicit ParagraphResources(const std::vector<std::string>& paragraphs) {
    std::string text;
    for (const std::string& paragraph : paragraphs) text += paragraph + "\r\n";
    container_ = MakeContainer(CompressionMethod::Non,
                               {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    for (int kingWen : {1, 2, 20, 24, 62, 99}) {
      // Dereferenced without a check, so the program's module must hold each of these pictures.
      items_.push_back(*NougatResources().Find("CMPBMP", PictureName(kingWen)));
    }
    items_.push_back({"CMPRCD", nullptr, kInterpretationsId, container_.data(), container_.size()});
  }
  ResourceModule Module() const { return ResourceModule(items_); }

 private:
  std::vector<std::uint8_t> container_;
  std::vector<CompressedResource> items_;
};

class CookieWindowTest : public ::testing::Test {
 protected:
  // Both files lie in the temporary folder, so settings one window writes are read by the next
  // window of the same test.
  CookieWindowTest() {
    state.programPath = dir.File("nougat");
    state.settingsFile = dir.File("nougat.ini");
    CastWithSeed(0);  // King Wen 62 (Hsiao Kuo) to 20 (Kuan), lines 3 to 6 changing
  }
  // The clock's UTC milliseconds of the day seed the cast.
  void CastWithSeed(int milliseconds) { ui.clock.utc = {2026, 12, 6, 0, 0, milliseconds / 1000, milliseconds % 1000}; }

  static std::vector<bool> EnabledLines(TCookie& window) {
    std::vector<bool> enabled;
    for (QToolButton* line : window.lines) enabled.push_back(line->isEnabled());
    return enabled;
  }

  ScriptedUi ui;
  TempDir dir;
  NougatState state;
};

TEST_F(CookieWindowTest, StartsWithQuestionMarksAndNothingToCopy) {
  TCookie window(state, NougatResources());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(window.windowTitle(), "nougat");
  EXPECT_EQ(window.size(), QSize(470, 420));
  EXPECT_EQ(window.Bevel1->geometry(), QRect(3, 3, 464, 414));
  EXPECT_EQ(window.PrimaryPicture->BitMap().size(), QSize(48, 48));
  EXPECT_EQ(window.SecondaryPicture->BitMap().size(), QSize(48, 48));
  // The 64 paragraphs are loaded at construction, before any cast.
  EXPECT_EQ(window.Interpretations().size(), 64u);
  EXPECT_FALSE(window.bCopy->isEnabled());
  EXPECT_FALSE(window.bSave->isEnabled());
  EXPECT_EQ(EnabledLines(window), std::vector<bool>(6, false));
  EXPECT_TRUE(window.lMaindesc->text().isEmpty());
  EXPECT_TRUE(window.Memo1->toPlainText().isEmpty());
  EXPECT_TRUE(window.Label1->text().isEmpty());
  EXPECT_FALSE(window.HintsOn->isChecked());
  ASSERT_NE(window.BH1, nullptr);  // hints show as balloons, as in the main program
  EXPECT_EQ(window.BH1->objectName(), "BH1");
  EXPECT_TRUE(window.BH1->Active());
  const std::pair<const char*, QString> captions[] = {
      {"Label8", "Where you are..."},
      {"Label6", "Where you're going..."},
      {"Label3", "&Primary hexagram interpretation:"},
      {"Label7", "&Secondary hexagram interpretation:"},
      {"Label2", "The passage:"},
  };
  for (const auto& [name, caption] : captions) EXPECT_EQ(Find<QLabel>(window, name)->text(), caption);
  const std::pair<const char*, QString> buttons[] = {{"bNewfortune", "&New fortune"}, {"bCopy", "&Copy reading"},
                                                     {"bSave", "Save &as..."},        {"bHelp", "H&elp"},
                                                     {"bQuit", "E&xit"}};
  for (const auto& [name, caption] : buttons) EXPECT_EQ(Find<QPushButton>(window, name)->text(), caption);
  EXPECT_EQ(Find<QCheckBox>(window, "HintsOn")->text(), "&Hints");
  EXPECT_EQ(Find<QPlainTextEdit>(window, "Memo1")->size(), QSize(203, 153));
}

TEST_F(CookieWindowTest, StandsWhereItClosedLastTime) {
  {
    TCookie window(state, NougatResources());
    window.show();
    // (80, 30) is where a window with no stored position opens.
    EXPECT_EQ(window.pos(), QPoint(80, 30));
    window.move(200, 150);
    window.activateWindow();
    // Escape reaches Exit only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Escape);  // presses Exit
    EXPECT_FALSE(window.isVisible());
  }
  // Read after the block has destroyed the window, so the position must already be in the file.
  const settings::ProfileFile profile(state.settingsFile);
  EXPECT_EQ(profile.ReadString("Window Position", "CookieTop"), "150");
  EXPECT_EQ(profile.ReadString("Window Position", "CookieLeft"), "200");
  TCookie next(state, NougatResources());
  next.show();
  EXPECT_EQ(next.pos(), QPoint(200, 150));
}

TEST_F(CookieWindowTest, WarnsOfLargeFontsUntilTheUserDeclines) {
  struct Case {
    int dpi;
    MessageResult answer;
    bool warned;
    const char* storedKey;  // NoFontWarning afterwards
  };
  // The cases share one settings file, so their order matters: the fourth stores the refusal and
  // the fifth relies on it. Warnings start at 108 dpi; a Yes stores NoFontWarning=1, and a No
  // stores nothing.
  const Case cases[] = {
      {96, MessageResult::Yes, false, ""},
      {107, MessageResult::Yes, false, ""},
      {108, MessageResult::No, true, ""},
      {120, MessageResult::Yes, true, "1"},
      {120, MessageResult::Yes, false, "1"},  // declined before: no more warnings
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    ui.messages.clear();
    ui.screen.logicalDpiX = c.dpi;
    ui.messageAnswers = {c.answer};
    TCookie window(state, NougatResources());
    ASSERT_EQ(ui.messages.size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_EQ(ui.messages[0].title, "Font size mismatch warning");
      EXPECT_EQ(ui.messages[0].text,
                "Large fonts detected...this application is not designed for large font mode and will likely "
                "produce some distortion in text placement and control position.Disable future warnings?");
      EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
      EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
    }
    EXPECT_EQ(settings::ProfileFile(state.settingsFile).ReadString("Options", "NoFontWarning"), c.storedKey);
  }
}

TEST_F(CookieWindowTest, ReportsMissingResourcesAndGoesOn) {
  // With no items, construction reports both pictures and the paragraphs but the window still
  // opens.
  const ResourceModule empty{std::span<const CompressedResource>{}};
  TCookie window(state, empty);
  ASSERT_EQ(ui.messages.size(), 3u);
  for (int i : {0, 1}) {
    EXPECT_EQ(ui.messages[i].title, "Resource error");
    EXPECT_EQ(ui.messages[i].text, "Image load failure");
    EXPECT_EQ(ui.messages[i].icon, MessageIcon::Warning);
  }
  EXPECT_EQ(ui.messages[2].title, "");
  EXPECT_EQ(ui.messages[2].text, "String resource load error");
  EXPECT_EQ(ui.messages[2].icon, MessageIcon::None);

  ui.messages.clear();
  window.bNewfortuneClick();
  EXPECT_EQ(ui.messages.size(), 2u);  // both pictures
  EXPECT_TRUE(window.Memo1->toPlainText().isEmpty());
  // The name still shows, because names come from the string table rather than the module.
  EXPECT_EQ(window.lMaindesc->text(), "Hsiao Kuo");
}

TEST_F(CookieWindowTest, ANewFortuneShowsTheCastAndItsChangingLines) {
  TCookie window(state, NougatResources());
  QTest::mouseClick(window.bNewfortune, Qt::LeftButton);
  EXPECT_TRUE(window.bCopy->isEnabled());
  EXPECT_TRUE(window.bSave->isEnabled());
  EXPECT_EQ(EnabledLines(window), (std::vector<bool>{false, false, true, true, true, true}));
  EXPECT_EQ(window.lMaindesc->text(), "Hsiao Kuo");
  EXPECT_EQ(window.lSecdesc->text(), "Kuan");
  EXPECT_TRUE(window.Memo1->toPlainText().startsWith("Hsiao Kuo. Thunder above Mountain"));
  EXPECT_TRUE(window.Memo2->toPlainText().startsWith("Kuan. Wind above Earth"));
  EXPECT_EQ(window.PrimaryPicture->BitMap().size(), QSize(48, 44));

  // Each line button shows that line's fortune of the primary hexagram.
  for (int line = 3; line <= 6; ++line) {
    QTest::mouseClick(window.lines[line - 1], Qt::LeftButton);
    // For primary 62 the fortune ids are 9620 + line.
    EXPECT_EQ(window.Label1->text().toStdString(), NougatStrings().Load(9620 + line));
  }
  QTest::mouseClick(window.lines[0], Qt::LeftButton);  // disabled: nothing happens
  EXPECT_EQ(window.Label1->text().toStdString(), NougatStrings().Load(9626));

  CastWithSeed(23);  // King Wen 24 on both sides
  window.bNewfortuneClick();
  // Seed 23 changes no line, so all six buttons are disabled.
  EXPECT_EQ(EnabledLines(window), std::vector<bool>(6, false));
  EXPECT_EQ(window.lMaindesc->text(), "Fu");
  EXPECT_EQ(window.Label1->text().toStdString(), NougatStrings().Load(9626));  // the panel keeps its fortune
}

TEST_F(CookieWindowTest, AParagraphOfMoreThanTenLinesScrolls) {
  TCookie probe(state, NougatResources());
  // A word wider than half the box: one to a line.
  const QFontMetrics metrics(probe.Memo1->font());
  QString word = "W";
  while (metrics.horizontalAdvance(word) <= 110) word += "w";
  // Kept under 180 px, so a word fits on a line without breaking.
  ASSERT_LT(metrics.horizontalAdvance(word), 180);
  const auto words = [&word](int count) {
    QStringList list;
    for (int i = 0; i < count; ++i) list << word;
    return list.join(' ').toStdString();
  };
  // Eleven one-word lines for 62 and ten for 20: the scroll bar turns on above ten lines.
  std::vector<std::string> paragraphs(64, "Short.");
  paragraphs[62 - 1] = words(11);
  paragraphs[20 - 1] = words(10);
  const ParagraphResources resources(paragraphs);
  TCookie window(state, resources.Module());
  window.bNewfortuneClick();
  EXPECT_EQ(window.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(window.Memo2->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  CastWithSeed(23);
  window.bNewfortuneClick();
  // Recasting to 24 with a short paragraph turns the bar off again, so the policy is set on each
  // cast.
  EXPECT_EQ(window.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(CookieWindowTest, CopiesAndSavesTheReadingWithTheUsersEdits) {
  TCookie window(state, NougatResources());
  ui.clock.local = {2026, 12, 6, 23, 59, 59, 500};
  window.bNewfortuneClick();
  ui.clock.local = {2026, 12, 7, 0, 0, 2, 0};  // copied after midnight: today's date, the cast's time
  window.Memo1->setPlainText("My own words.\nA second line.");
  QTest::mouseClick(window.bCopy, Qt::LeftButton);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Reading copied");
  EXPECT_EQ(ui.messages[0].text,
            "Reading copied to clipboard. Paste into Notepad or your word processor prior to generating a new "
            "reading.");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Information);
  const QString copied = ui.clipboard;
  // The clipboard text has bare \n line ends, while the saved file gets \r\n.
  EXPECT_TRUE(copied.startsWith("Your I Ching fortune cookie\n===========================\n\nCast performed at "
                                "Dec. 7, 2026 " + platform::LongTimeText(23, 59, 59) + "\nWhere you are:\n"));
  EXPECT_TRUE(copied.contains("Hexagram name: Hsiao Kuo\nMy own words.\nA second line.\n\nWhere you're going:"));
  EXPECT_TRUE(copied.contains("As Hexagram 62 passes to 20, the following lines change:\n"
                              "Third, fourth, fifth, sixth\n\nThe third line's passage:\n"));

  const std::string path = dir.File("reading.txt");
  // An existing file chosen in the dialog is replaced without a second question.
  WriteAll(path, "an older reading");
  ui.saveFileAnswers = {QString::fromStdString(path)};
  QTest::mouseClick(window.bSave, Qt::LeftButton);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].title, "Reading saved");
  EXPECT_EQ(ui.messages[1].text, QString::fromStdString("Reading saved to disk as " + path));
  QString expected = copied;
  expected.replace("\n", "\r\n");
  EXPECT_EQ(ReadAll(path), expected.toStdString());
  EXPECT_EQ(ui.clipboard, window.Memo2->toPlainText());  // the boxes went through the clipboard

  // A name without extension gets ".txt"; cancelling saves nothing.
  ui.saveFileAnswers = {QString::fromStdString(dir.File("plain")), std::nullopt};
  window.bSaveClick();
  window.bSaveClick();
  EXPECT_EQ(ReadAll(dir.File("plain.txt")), expected.toStdString());
  EXPECT_EQ(ui.messages.size(), 3u);

  // The dialog asked about "plain", not about the "plain.txt" that is there now.
  WriteAll(dir.File("plain.txt"), "kept");
  ui.saveFileAnswers = {QString::fromStdString(dir.File("plain"))};
  ui.messageAnswers = {MessageResult::No};
  window.bSaveClick();
  ASSERT_EQ(ui.messages.size(), 4u);
  EXPECT_EQ(ui.messages[3].text, "plain.txt already exists.\nDo you want to replace it?");
  EXPECT_EQ(ReadAll(dir.File("plain.txt")), "kept");
}

TEST_F(CookieWindowTest, AFailedSaveKeepsTheOldFileAndTheReading) {
  TCookie window(state, NougatResources());
  window.bNewfortuneClick();
  const std::string locked = dir.File("locked.txt");
  WriteAll(locked, "keep me");
  // A read-only target: the save must fail without touching it or leaving locked.txt.tmp behind.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
  const std::string missingDir = dir.File("no such folder/reading.txt");
  ui.saveFileAnswers = {QString::fromStdString(locked), QString::fromStdString(missingDir)};
  window.bSaveClick();
  window.bSaveClick();
  ASSERT_EQ(ui.messages.size(), 2u);
  // Each failure shows the path and the system's error text, with an error icon.
  EXPECT_EQ(ui.messages[0].text, QString::fromStdString("Cannot create file " + locked + "\nPermission denied"));
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
  EXPECT_EQ(ui.messages[1].text,
            QString::fromStdString("Cannot create file " + missingDir + "\nNo such file or directory"));
  EXPECT_EQ(ReadAll(locked), "keep me");
  EXPECT_FALSE(std::filesystem::exists(locked + ".tmp"));
  EXPECT_EQ(window.lMaindesc->text(), "Hsiao Kuo");
  // The reading stays on screen after the failed saves.
  EXPECT_FALSE(window.Memo1->toPlainText().isEmpty());
}

TEST_F(CookieWindowTest, QuickHelpShowsTheReadmeOrSaysItIsMissing) {
  TCookie window(state, NougatResources());
  {
    // First pass: there is no readme.txt in either place the help looks.
    TQuickHelp help(state, window.frameGeometry(), &window);
    EXPECT_EQ(help.windowTitle(), "nougat quick help");
    EXPECT_EQ(help.size(), QSize(560, 294));
    // The second place is share/quillon one level above the program's folder.
    EXPECT_EQ(help.Memo1->toPlainText().toStdString(),
              dir.File("readme.txt") + " could not be found in nougat's directory or in " +
                  (dir.path().parent_path() / "share" / "quillon").string() + ". Unable to load quick help.");
  }
  std::filesystem::create_directory(dir.File("readme.txt"));  // there, but no file to read
  {
    TQuickHelp help(state, window.frameGeometry(), &window);
    EXPECT_TRUE(help.Memo1->toPlainText().isEmpty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.toStdString(), "Cannot open file " + dir.File("readme.txt"));
  }
  std::filesystem::remove(dir.File("readme.txt"));
  ui.messages.clear();
  // An empty readme gives an empty box; in the other text the byte 0xE9 must come out as é and
  // CRLF as LF.
  for (const char* text : {"", "First line\r\nCaf\xE9 second line\r\n"}) {
    WriteAll(dir.File("readme.txt"), text);
    TQuickHelp help(state, window.frameGeometry(), &window);
    EXPECT_EQ(help.Memo1->toPlainText(), QString::fromStdString(*text ? "First line\nCaf\u00e9 second line\n" : ""));
    EXPECT_TRUE(help.Memo1->isReadOnly());
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CookieWindowTest, TheQuickHelpsAboutButtonOpensTheAboutBox) {
  TCookie window(state, NougatResources());
  // Modal scripts answer dialogs in the order they open: the help's Button2 opens the about box,
  // which the second script accepts.
  ui.modalScripts.push_back([](QDialog& dialog) {
    static_cast<TQuickHelp&>(dialog).Button2->click();
    return dialog.result();
  });
  ui.modalScripts.push_back([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "About nougat");
    EXPECT_EQ(dialog.size(), QSize(490, 274));
    return QDialog::Accepted;
  });
  QTest::mouseClick(window.bHelp, Qt::LeftButton);
  EXPECT_EQ(ui.modalDialogs, (std::vector<QString>{"QuickHelp", "AboutDlg"}));
  // The about request is not left set once the box has been shown.
  EXPECT_FALSE(state.aboutRequest);

  ui.modalDialogs.clear();
  ui.modalScripts.push_back([](QDialog& dialog) {
    // Button1 closes the help without opening the about box.
    static_cast<TQuickHelp&>(dialog).Button1->click();
    return dialog.result();
  });
  window.bHelpClick();
  EXPECT_EQ(ui.modalDialogs, std::vector<QString>{"QuickHelp"});
}

TEST_F(CookieWindowTest, TheAddressOpensAfterAskingWithTheBrowserCommandOrTheShell) {
  TAboutDlg about(QRect(80, 30, 472, 440));
  const QString address = about.Label3->text();
  EXPECT_TRUE(address.startsWith("http://"));
  EXPECT_EQ(about.Label1->text(), "For more information and free downloads, visit:");
  EXPECT_EQ(about.Label4->text(), "(Click to connect with your web browser)");
  struct Case {
    const char* command;
    MessageResult answer;
    bool starts;
    QString launch;  // what was started, empty for nothing
  };
  // A No launches nothing. A quoted command loses its quotes and placeholder, an empty command is
  // recorded as an open of the address, and a failed start adds an error message.
  const Case cases[] = {
      {"firefox %u", MessageResult::No, true, ""},
      {"\"/opt/web browser/browse\" \"%1\"", MessageResult::Yes, true, "/opt/web browser/browse " + address},
      {"", MessageResult::Yes, true, "open " + address},
      {"firefox %u", MessageResult::Yes, false, "firefox " + address},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    ui.messages.clear();
    ui.launches.clear();
    ui.browserCommand = c.command;
    ui.messageAnswers = {c.answer};
    // Programs and documents succeed or fail together in each case.
    ui.programsStart = ui.documentsOpen = c.starts;
    about.Label3Click();
    EXPECT_EQ(ui.messages[0].title, "Confirming Internet connection");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(ui.launches, c.launch.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.launch});
    ASSERT_EQ(ui.messages.size(), c.starts ? 1u : 2u);
    if (!c.starts) {
      EXPECT_EQ(ui.messages[1].title, "Unable to launch URL...aborting.");
      EXPECT_EQ(ui.messages[1].text, "Your default browser could not be executed automatically. You can still "
                                     "connect manually to " + address + " by entering this URL in your browser.");
      EXPECT_EQ(ui.messages[1].icon, MessageIcon::Error);
    }
  }
}

}  // namespace
}  // namespace cookie
