/*
 * Drives the TChingOptions dialog with simulated mouse and key input. It checks the effect on the
 * settings file, on the OptionFlags held in AppState, and on the signals the dialog emits. The
 * test class points AppState at a settings file in a fresh TempDir and loads the flags from it as
 * start-up would. Store rewrites the options section and reloads the flags, so it must run before
 * Open for the dialog to see the stored values. ScriptedUi takes the queued answers for input
 * prompts, font and file choosers, and records message boxes, help calls and screen metrics; tests
 * fill its answer fields before the click that asks and read its records afterwards.
 */
#include "settings/options_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <memory>

#include "platform/application.h"
#include "quillon_strings.h"
#include "help/help_links.h"
#include "settings/settings.h"
#include "settings/startup.h"
#include "support/controls.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "widgets/ellipsis_edit.h"
#include "widgets/multiline_checkbox.h"

namespace {

using settings::TChingOptions;
using testing_support::Find;
using testing_support::ReadAll;
using testing_support::WriteAll;

// Key returns this when the key is not in the file at all, so tests can tell a key never written
// apart from one written with any value.
constexpr const char* kAbsent = "<absent>";


// Members are built in the order dir, ui, app and destroyed in reverse, so the temporary directory
// outlives the settings state that names a file inside it.
class OptionsDialogTest : public ::testing::Test {
 protected:
  OptionsDialogTest() {
    app.paths.SettingsFile = dir.File("quillon.ini");
    app.helpFile = "quillon.hlp";
    LoadFlags();
  }
  // Hints are switched through a platform call shared across tests, so each test ends with them
  // off whatever it did.
  ~OptionsDialogTest() override { platform::SetHintsEnabled(false); }

  // What start-up would have read from the current file.
  void LoadFlags() { app.flags = settings::ReadOptionFlags(Settings()); }
  void Store(const std::string& body) {
    WriteAll(dir.File("quillon.ini"), "[I Ching options]\r\n" + body);
    LoadFlags();
  }
  // Each call opens a new ProfileFile on the path, so Key sees the current bytes on disk and not
  // anything cached in the dialog.
  settings::ProfileFile Settings() const { return settings::ProfileFile(dir.File("quillon.ini")); }
  std::string Key(const char* key) const { return Settings().ReadString(settings::kOptionsSection, key, kAbsent); }
  const settings::OptionFlags& Flags() const { return app.flags; }

  // The dialog is shown so that visibility checks and mouse clicks act on a real window. centreOn
  // is the rectangle it positions itself over, defaulting to 640x480 at (100, 50).
  std::unique_ptr<TChingOptions> Open(const QRect& centreOn = QRect(100, 50, 640, 480)) {
    auto dialog = std::make_unique<TChingOptions>(app, centreOn);
    dialog->show();
    return dialog;
  }

  // Like a user: on the caption of a check box, anywhere on a multi-line one.
  static void Click(QAbstractButton* button) {
    // A multi-line check box is clicked at mid-width, 5 pixels from its top, which lands on its
    // first caption line; a 200-pixel-wide box is clicked at (100, 5). Any other button is clicked
    // at its centre.
    const QPoint at = qobject_cast<widgets::MultiLineCheckBox*>(button) ? QPoint(button->width() / 2, 5)
                                                                        : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
  }

  testing_support::TempDir dir;
  testing_support::ScriptedUi ui;
  settings::AppState app;
};

// With no stored settings, Modern casting and word wrap are checked and everything else is off or
// disabled. Creation writes only CastingMethod, JournalWordwrap and AppendEntry. The two
// journal-entry radio buttons exist but are hidden.
TEST_F(OptionsDialogTest, EmptySettingsShowDefaultsAndCreationWritesOnlyWhatItChecks) {
  auto dialog = Open();
  EXPECT_EQ(dialog->windowTitle(), "I Ching options");
  // This client size of 506 by 295 is the base for the outer-frame sums in the centring test.
  EXPECT_EQ(dialog->size(), QSize(506, 295));
  EXPECT_TRUE(dialog->ModernMethod->isChecked());
  EXPECT_TRUE(dialog->cWordwrap->isChecked());
  for (QAbstractButton* off : std::initializer_list<QAbstractButton*>{
           dialog->InsertDate, dialog->SubjectPrompt, dialog->cCustfont, dialog->cUseCustom, dialog->cDisallow,
           dialog->cCenter, dialog->cUsePersonal, dialog->HintsOn, dialog->CoinMethod, dialog->YarrowMethod}) {
    EXPECT_FALSE(off->isChecked()) << off->objectName().toStdString();
  }
  EXPECT_EQ(dialog->ExtEditor->text(), "(none)");
  EXPECT_TRUE(dialog->ExtEditor->isReadOnly());
  EXPECT_FALSE(dialog->ExtEditor->isEnabled());
  EXPECT_FALSE(dialog->ExtEditor->EllipsisButton()->isEnabled());
  EXPECT_FALSE(dialog->bCustfont->isEnabled());
  EXPECT_FALSE(dialog->cUsePersonal->isEnabled());
  EXPECT_FALSE(dialog->bEditPersonal->isEnabled());
  EXPECT_TRUE(dialog->bOK->isDefault());
  EXPECT_FALSE(dialog->ConcatEntry->isVisible());
  EXPECT_FALSE(dialog->SeparateEntry->isVisible());

  EXPECT_EQ(Key(settings::key::kCastingMethod), "Modern");
  EXPECT_EQ(Key(settings::key::kJournalWordwrap), "1");
  EXPECT_EQ(Key(settings::key::kAppendEntry), "0");
  for (const char* untouched : {settings::key::kInsertDate, settings::key::kPromptForQuestion, settings::key::kNoDuplicateHexes,
                                settings::key::kCenterBeforeCasting, settings::key::kCustomMessage,
                                settings::key::kJournalCustomFont, settings::key::kUseExternalEditor,
                                settings::key::kExternalEditor, settings::key::kCenteringMessage}) {
    EXPECT_EQ(Key(untouched), kAbsent) << untouched;
  }

  // An image is saved only when the environment variable names a folder, and no expectation
  // depends on it.
  if (const char* snapshots = std::getenv("QUILLON_SNAPSHOT_DIR")) {
    dialog->grab().save(QString(snapshots) + "/options-dialog.png");
  }
}

// Method names match regardless of case, so "coin" and "YARROW" select their radios. "Coins"
// matches nothing and falls back to Modern. JournalCustomFont=2 counts as on, and AppendEntry=1
// checks ConcatEntry.
TEST_F(OptionsDialogTest, ControlsShowTheStoredSettings) {
  struct Case {
    const char* method;
    const char* checkedRadio;
  };
  for (const Case& c : {Case{"coin", "CoinMethod"}, Case{"YARROW", "YarrowMethod"}, Case{"Coins", "ModernMethod"}}) {
    Store(std::string("CastingMethod=") + c.method +
          "\r\nPromptForQuestion=1\r\nInsertDate=1\r\nNoDuplicateHexes=1\r\nJournalWordwrap=0\r\n"
          "JournalCustomFont=2\r\nUseExternalEditor=1\r\nCenterBeforeCasting=1\r\nCustomMessage=1\r\n"
          "AppendEntry=1\r\nExternalEditor=/usr/local/bin/some-editor\r\n");
    auto dialog = Open();
    EXPECT_TRUE(Find<QRadioButton>(*dialog, c.checkedRadio)->isChecked()) << c.method;
    EXPECT_TRUE(dialog->SubjectPrompt->isChecked());
    EXPECT_TRUE(dialog->InsertDate->isChecked());
    EXPECT_TRUE(dialog->cDisallow->isChecked());
    EXPECT_FALSE(dialog->cWordwrap->isChecked());
    EXPECT_TRUE(dialog->cCustfont->isChecked());
    EXPECT_TRUE(dialog->bCustfont->isEnabled());
    EXPECT_TRUE(dialog->cUseCustom->isChecked());
    EXPECT_TRUE(dialog->ExtEditor->isEnabled());
    EXPECT_TRUE(dialog->cCenter->isChecked());
    EXPECT_TRUE(dialog->cUsePersonal->isChecked());
    EXPECT_TRUE(dialog->bEditPersonal->isEnabled());
    EXPECT_TRUE(dialog->ConcatEntry->isChecked());
    // Creation writes back what it read, the journal-saving pair included.
    EXPECT_EQ(Key(settings::key::kAppendEntry), "1");
    if (const char* snapshots = std::getenv("QUILLON_SNAPSHOT_DIR")) {
      dialog->grab().save(QString(snapshots) + "/options-dialog-" + c.checkedRadio + ".png");
    }
  }
}

TEST_F(OptionsDialogTest, EachCheckBoxWritesItsKeyAndFlagAtOnce) {
  // cUsePersonal is only enabled while centering is on.
  Store("CenterBeforeCasting=1\r\n");  // so that cUsePersonal can be clicked
  auto dialog = Open();
  settings::OptionFlags& flags = app.flags;
  struct Case {
    QAbstractButton* control;
    const char* key;
    bool* flag;
  };
  // cUsePersonal comes before cCenter because clicking cCenter off would disable cUsePersonal.
  // Each pair of clicks restores the box's starting state, so later cases start from the stored
  // settings.
  const Case cases[] = {
      {dialog->InsertDate, settings::key::kInsertDate, &flags.InsertDate},
      {dialog->SubjectPrompt, settings::key::kPromptForQuestion, &flags.PromptForQuestion},
      {dialog->cWordwrap, settings::key::kJournalWordwrap, &flags.JournalWordwrap},
      {dialog->cCustfont, settings::key::kJournalCustomFont, &flags.JournalCustomFont},
      {dialog->cUseCustom, settings::key::kUseExternalEditor, &flags.UseExternalEditor},
      {dialog->cDisallow, settings::key::kNoDuplicateHexes, &flags.NoDuplicateHexes},
      {dialog->cUsePersonal, settings::key::kCustomMessage, &flags.CustomMessage},
      {dialog->cCenter, settings::key::kCenterBeforeCasting, &flags.CenterBeforeCasting},
  };
  for (const Case& c : cases) {
    const std::string name = c.control->objectName().toStdString();
    const bool before = c.control->isChecked();
    // A single click writes "1" or "0" to the file and updates the flag in app.flags at once,
    // without OK being pressed.
    Click(c.control);
    EXPECT_NE(c.control->isChecked(), before) << name;
    EXPECT_EQ(Key(c.key), before ? "0" : "1") << name;
    EXPECT_EQ(*c.flag, !before) << name;
    Click(c.control);
    EXPECT_EQ(Key(c.key), before ? "1" : "0") << name;
    EXPECT_EQ(*c.flag, before) << name;
  }
}

// Each radio writes its capitalised method name and emits CastingMethodChanged once per click, so
// the signals arrive in click order.
TEST_F(OptionsDialogTest, MethodRadioButtonsWriteTheMethodAndTellTheReadingWindow) {
  auto dialog = Open();
  std::vector<hexagram::CastingMethod> told;
  QObject::connect(dialog.get(), &TChingOptions::CastingMethodChanged,
                   [&](hexagram::CastingMethod method) { told.push_back(method); });
  Click(dialog->CoinMethod);
  EXPECT_EQ(Key(settings::key::kCastingMethod), "Coin");
  Click(dialog->YarrowMethod);
  EXPECT_EQ(Key(settings::key::kCastingMethod), "Yarrow");
  Click(dialog->ModernMethod);
  EXPECT_EQ(Key(settings::key::kCastingMethod), "Modern");
  EXPECT_EQ(told, (std::vector{hexagram::CastingMethod::Coin, hexagram::CastingMethod::Yarrow,
                               hexagram::CastingMethod::Modern}));
}

// cUsePersonal is enabled only while cCenter is checked, and bEditPersonal only while both are
// checked. A stored CustomMessage=1 still shows as checked while the box is disabled.
TEST_F(OptionsDialogTest, CenteringControlsEnableEachOther) {
  Store("CustomMessage=1\r\n");
  auto dialog = Open();
  // Centering off: the personal message is out of reach whatever is stored.
  EXPECT_TRUE(dialog->cUsePersonal->isChecked());
  EXPECT_FALSE(dialog->cUsePersonal->isEnabled());
  EXPECT_FALSE(dialog->bEditPersonal->isEnabled());

  Click(dialog->cCenter);
  EXPECT_TRUE(dialog->cUsePersonal->isEnabled());
  EXPECT_TRUE(dialog->bEditPersonal->isEnabled());

  Click(dialog->cUsePersonal);
  EXPECT_FALSE(dialog->bEditPersonal->isEnabled());
  EXPECT_EQ(Key(settings::key::kCustomMessage), "0");
  // Reading the flags from the file again shows the click was saved, not only held in app.flags.
  EXPECT_FALSE(settings::ReadOptionFlags(Settings()).CustomMessage);

  Click(dialog->cUsePersonal);
  EXPECT_TRUE(dialog->bEditPersonal->isEnabled());
  Click(dialog->cCenter);
  EXPECT_FALSE(dialog->cUsePersonal->isEnabled());
  EXPECT_FALSE(dialog->bEditPersonal->isEnabled());
}

// Every toggle of cCustfont emits JournalOptionsChanged and enables or disables the font button to
// match. cUseCustom does the same for the editor field and its ellipsis button.
TEST_F(OptionsDialogTest, FontSwitchAndEditorSwitchEnableTheirControls) {
  auto dialog = Open();
  int applied = 0;
  QObject::connect(dialog.get(), &TChingOptions::JournalOptionsChanged, [&] { ++applied; });
  Click(dialog->cCustfont);
  EXPECT_TRUE(dialog->bCustfont->isEnabled());
  EXPECT_EQ(applied, 1);
  Click(dialog->cCustfont);
  EXPECT_FALSE(dialog->bCustfont->isEnabled());
  EXPECT_EQ(applied, 2);

  Click(dialog->cUseCustom);
  EXPECT_TRUE(dialog->ExtEditor->isEnabled());
  EXPECT_TRUE(dialog->ExtEditor->EllipsisButton()->isEnabled());
  Click(dialog->cUseCustom);
  EXPECT_FALSE(dialog->ExtEditor->EllipsisButton()->isEnabled());
}

// A nullopt answer stands for a cancelled prompt, which writes nothing and shows no box. An empty
// or all-space answer deletes the key and reports the reset. Any other answer is saved and
// confirmed.
TEST_F(OptionsDialogTest, CenteringMessageInputBox) {
  struct Case {
    const char* stored;  // nullptr: no message yet
    std::optional<QString> answer;
    const char* expectedKey;
    const char* expectedBox;  // nullptr: no box
  };
  const Case cases[] = {
      {nullptr, QString("Breathe, then ask."), "Breathe, then ask.", "Personal centering message saved"},
      {"Old words", QString("New words"), "New words", "Personal centering message saved"},
      {"Old words", QString(""), kAbsent, "Personal centering erased...message reset to default."},
      {"Old words", QString("   "), kAbsent, "Personal centering erased...message reset to default."},
      {"Old words", std::nullopt, "Old words", nullptr},
      {nullptr, std::nullopt, kAbsent, nullptr},
  };
  for (const Case& c : cases) {
    // Both flags are stored so that bEditPersonal is enabled and can be clicked.
    Store(std::string("CenterBeforeCasting=1\r\nCustomMessage=1\r\n") +
          (c.stored ? std::string("CenteringMessage=") + c.stored + "\r\n" : ""));
    ui.messages.clear();
    ui.textPrompts.clear();
    // Exactly one answer is queued, matching the one prompt the click raises.
    ui.textAnswers = {c.answer};
    auto dialog = Open();
    QTest::mouseClick(dialog->bEditPersonal, Qt::LeftButton);
    ASSERT_EQ(ui.textPrompts.size(), 1u);
    // The prompt is recorded as title and prompt text joined by a bar.
    EXPECT_EQ(ui.textPrompts[0], "Centering message|Enter or erase centering message:");
    EXPECT_EQ(Key(settings::key::kCenteringMessage), c.expectedKey);
    if (c.expectedBox == nullptr) {
      EXPECT_TRUE(ui.messages.empty());
    } else {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].title, "Change recorded");
      EXPECT_EQ(ui.messages[0].text, c.expectedBox);
      EXPECT_EQ(ui.messages[0].icon, platform::MessageIcon::None);
      EXPECT_EQ(ui.messages[0].buttons, platform::MessageButtons::Ok);
    }
  }
}

// The style code adds 1 for bold and 2 for italic, so bold italic gives 3. Choosing a font writes
// name, size and style, emits JournalFontChosen exactly once, and makes JournalFont() return that
// font.
TEST_F(OptionsDialogTest, FontDialogWritesNameSizeAndStyle) {
  struct Case {
    bool bold;
    bool italic;
    const char* code;
  };
  for (const Case& c : {Case{false, false, "0"}, Case{true, false, "1"}, Case{false, true, "2"},
                        Case{true, true, "3"}}) {
    // JournalCustomFont=1 is stored so the font button is enabled.
    Store("JournalCustomFont=1\r\n");
    auto dialog = Open();
    QFont chosen("Liberation Serif", 12);
    chosen.setBold(c.bold);
    chosen.setItalic(c.italic);
    ui.fontAnswers = {chosen};
    std::vector<QFont> told;
    QObject::connect(dialog.get(), &TChingOptions::JournalFontChosen, [&](const QFont& font) { told.push_back(font); });
    QTest::mouseClick(dialog->bCustfont, Qt::LeftButton);
    EXPECT_EQ(Key(settings::key::kJournalFontName), "Liberation Serif");
    EXPECT_EQ(Key(settings::key::kJournalFontSize), "12");
    EXPECT_EQ(Key(settings::key::kJournalFontStyle), c.code);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], chosen);
    EXPECT_EQ(dialog->JournalFont(), chosen);
  }
}

TEST_F(OptionsDialogTest, CancelledDialogsChangeNothing) {
  Store("JournalCustomFont=1\r\nUseExternalEditor=1\r\nExternalEditor=/no/such/editor\r\n");
  auto dialog = Open();
  // The comparison is against the file after creation, since creation itself writes settings back.
  const std::string afterCreation = ReadAll(dir.File("quillon.ini"));
  int fonts = 0;
  QObject::connect(dialog.get(), &TChingOptions::JournalFontChosen, [&] { ++fonts; });
  // With no answers queued, both the font chooser and the file chooser come back cancelled.
  QTest::mouseClick(dialog->bCustfont, Qt::LeftButton);
  QTest::mouseClick(dialog->ExtEditor->EllipsisButton(), Qt::LeftButton);
  EXPECT_EQ(ReadAll(dir.File("quillon.ini")), afterCreation);
  EXPECT_EQ(fonts, 0);
  // The stored path does not exist, so the field shows it behind the not-found prefix.
  EXPECT_EQ(dialog->ExtEditor->text(), "FILE NOT FOUND: /no/such/editor");
}

// An empty path shows "(none)" and an existing file shows its path. A missing path and a directory
// both show the not-found prefix, so a directory does not count as an editor.
TEST_F(OptionsDialogTest, EditorPathShowsNoneThePathOrFileNotFound) {
  const std::string editor = dir.File("editor");
  WriteAll(editor, "#!/bin/sh\n");
  struct Case {
    std::string stored;
    QString shown;
  };
  const Case cases[] = {
      {"", "(none)"},
      {editor, QString::fromStdString(editor)},
      {dir.File("gone"), "FILE NOT FOUND: " + QString::fromStdString(dir.File("gone"))},
      {dir.path().string(), "FILE NOT FOUND: " + QString::fromStdString(dir.path().string())},
  };
  for (const Case& c : cases) {
    Store("ExternalEditor=" + c.stored + "\r\n");
    EXPECT_EQ(Open()->ExtEditor->text(), c.shown) << c.stored;
  }
}

// The file chooser's answer is written to ExternalEditor and replaces the not-found text in the
// field.
TEST_F(OptionsDialogTest, EllipsisButtonChoosesTheEditor) {
  Store("UseExternalEditor=1\r\nExternalEditor=/old/gone\r\n");
  const std::string editor = dir.File("editor");
  WriteAll(editor, "#!/bin/sh\n");
  ui.openFileAnswers = {QString::fromStdString(editor)};
  auto dialog = Open();
  QTest::mouseClick(dialog->ExtEditor->EllipsisButton(), Qt::LeftButton);
  EXPECT_EQ(Key(settings::key::kExternalEditor), editor);
  EXPECT_EQ(dialog->ExtEditor->text(), QString::fromStdString(editor));
}

TEST_F(OptionsDialogTest, CentresOnTheReadingWindowOrTheScreen) {
  ui.screen.size = QSize(1024, 768);
  ui.screen.borderWidth = ui.screen.borderHeight = 1;
  ui.screen.captionHeight = 18;
  // The outer frame adds a border on each side and the caption: 506+2 by 295+18+2, which is 508 by
  // 315.
  const int outerWidth = 506 + 2, outerHeight = 295 + 18 + 2;
  struct Case {
    QRect centreOn;
    QPoint expected;
  };
  // For the first case, x is 100+(640-508)/2 = 166 and y is 20+(480-315)/2 = 20+82 = 102. For the
  // third case, (301-508)/2 = -103 and (100-315)/2 = -107, since integer division truncates toward
  // zero.
  const Case cases[] = {
      {QRect(100, 20, 640, 480), QPoint(100 + (640 - outerWidth) / 2, 20 + (480 - outerHeight) / 2)},
      {QRect(0, 0, 1024, 768), QPoint((1024 - outerWidth) / 2, (768 - outerHeight) / 2)},
      // A parent smaller than the dialog: the halves are truncated toward zero.
      {QRect(10, 10, 301, 100), QPoint(10 - 103, 10 - 107)},
  };
  for (const Case& c : cases) {
    auto dialog = Open(c.centreOn);
    EXPECT_EQ(dialog->PlacedFrame().topLeft(), c.expected);
    EXPECT_EQ(dialog->frameGeometry().topLeft(), c.expected);
  }
  // ScreenBounds reports the size given to ui.screen, starting at the origin.
  EXPECT_EQ(TChingOptions::ScreenBounds(), QRect(0, 0, 1024, 768));
}

// Opening the dialog turns hints off to match the unchecked HintsOn box, and each click on it
// flips them. The listed controls take their tooltips from the string table by id, and
// ModernMethod's runs over more than one line.
TEST_F(OptionsDialogTest, HintsHelpAndClose) {
  platform::SetHintsEnabled(true);
  auto dialog = Open();
  EXPECT_FALSE(platform::HintsEnabled());
  Click(dialog->HintsOn);
  EXPECT_TRUE(platform::HintsEnabled());
  Click(dialog->HintsOn);
  EXPECT_FALSE(platform::HintsEnabled());

  struct Hint {
    QWidget* control;
    int id;
  };
  for (const Hint& h : {Hint{dialog->CoinMethod, 24201}, Hint{dialog->ModernMethod, 24203},
                        Hint{dialog->SubjectPrompt, 24204}, Hint{dialog->ConcatEntry, 24205},
                        Hint{dialog->SeparateEntry, 24206}}) {
    EXPECT_FALSE(h.control->toolTip().isEmpty()) << h.id;
    EXPECT_EQ(h.control->toolTip().toStdString(), QuillonStrings().Load(h.id));
  }
  EXPECT_TRUE(dialog->ModernMethod->toolTip().contains('\n'));

  QTest::mouseClick(dialog->bHelp, Qt::LeftButton);
  ASSERT_EQ(ui.helpCalls.size(), 1u);
  EXPECT_EQ(ui.helpCalls[0].file, "quillon.hlp");
  EXPECT_EQ(ui.helpCalls[0].macro, help::MainWindowMacro(help::topic::kOptions));
  // F1 reaches the dialog only once it is the active window, hence the wait before the key press.
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  QTest::keyClick(dialog.get(), Qt::Key_F1);
  EXPECT_EQ(ui.helpCalls.size(), 2u);

  // OK hides the dialog and sets its result to Accepted.
  QTest::mouseClick(dialog->bOK, Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

}  // namespace
