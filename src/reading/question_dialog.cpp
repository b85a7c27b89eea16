/*
 * Implements the question prompt that runs before a cast and the centering message box. The
 * clipboard carries the entered question: OK copies it there, and AskQuestion pastes whatever the
 * clipboard then holds into the journal. The centering text comes from the settings file only when
 * the custom-message option is on and a text is stored.
 */
#include "reading/question_dialog.h"

#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/ui.h"
#include "platform/dialog_place.h"
#include "help/help_links.h"
#include "settings/settings.h"
#include "settings/startup.h"
#include "widgets/controls.h"

namespace reading {
namespace {

constexpr int kClientWidth = 513;
constexpr int kClientHeight = 308;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// A question must be longer than this to be pasted.
constexpr int kShortestQuestion = 3;

}  // namespace

// app_ keeps a reference to the caller's AppState, which must outlive the dialog.
TSubjectForm::TSubjectForm(const settings::AppState& app, const QRect& parentBounds, QWidget* parent)
    : QDialog(parent), app_(app), parentBounds_(parentBounds) {
  setObjectName("TSubjectForm");
  setWindowTitle("Subject/question entry");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(QFont("Helv", 8, QFont::Bold));
  setFixedSize(kClientWidth, kClientHeight);

  Label1 = new QLabel("Enter the subject, question or situation surrounding this cast:", this);
  Label1->setObjectName("Label1");
  Label1->move(16, 16);
  Label1->adjustSize();

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(16, 32, 481, 225);

  bHelp = widgets::PlaceControl<QPushButton>(this, "bHelp", "&Help", {260, 268, kButtonWidth, kButtonHeight});
  bCancel = widgets::PlaceControl<QPushButton>(this, "bCancel", "&Cancel", {342, 268, kButtonWidth, kButtonHeight});
  bOK = widgets::PlaceControl<QPushButton>(this, "bOK", "&OK", {424, 268, kButtonWidth, kButtonHeight});
  bHelp->setAutoDefault(false);
  bCancel->setAutoDefault(false);
  // Enter in the dialog presses OK.
  bOK->setDefault(true);

  connect(bOK, &QPushButton::clicked, this, &TSubjectForm::bOKClick);
  connect(bCancel, &QPushButton::clicked, this, &TSubjectForm::bCancelClick);
  connect(bHelp, &QPushButton::clicked, this, &TSubjectForm::bHelpClick);
  // Focus is set before the dialog is shown, so typing goes straight into the memo once it
  // appears.
  Memo1->setFocus();
  FormCreate();
}

void TSubjectForm::FormCreate() {
  // Each new dialog starts with no question entered; only OK with enough text sets this.
  questionEntered_ = false;
  move(platform::CentredFrame(parentBounds_, size()).topLeft());
}


void TSubjectForm::bOKClick() {
  // The whole text is selected, which shows what was copied.
  Memo1->selectAll();
  const QString question = Memo1->toPlainText();
  // Example: "abc" has length 3 and is not pasted. "a\nb" counts 3 + 1 = 4 and is.
  if (platform::FileTextLength(question) > kShortestQuestion) {
    questionEntered_ = true;
    // The clipboard is what carries the question to AskQuestion after the dialog closes.
    platform::CurrentUi().SetClipboardText(question);
  }
  // OK always accepts, even when the text was too short to count.
  accept();
}

void TSubjectForm::bCancelClick() { reject(); }

void TSubjectForm::bHelpClick() {
  // Opens the prompt's topic in the line window, as line interpretations are shown.
  help::ShowTopicInLineWindow(platform::CurrentUi().Help(), app_.helpFile, help::topic::kQuestionPrompt);
}

void AskQuestion(const settings::AppState& app, QWidget* readingWindow, const QRect& parentBounds, const JournalPaster& pasteIntoJournal) {
  // The heading goes into the journal before the dialog opens, even when the user cancels.
  pasteIntoJournal(QString::fromLatin1(kQuestionHeading));
  bool entered = false;
  {
    // The dialog is destroyed before anything is pasted.
    TSubjectForm dialog(app, parentBounds, readingWindow);
    platform::CurrentUi().RunModal(dialog);
    entered = dialog.QuestionEntered();
  }
  if (!entered) return;
  // The question is pasted from the clipboard, which bOKClick set, so a later clipboard change is
  // not what gets pasted.
  pasteIntoJournal(platform::CurrentUi().ClipboardText());
  platform::CurrentUi().ShowMessage(readingWindow, kQuestionPastedTitle, kQuestionPastedText,
                                    platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

QString CenteringText(const settings::AppState& app) {
  if (app.flags.CustomMessage) {
    // The settings file is read only when the option is on.
    const settings::ProfileFile settings(app.paths.SettingsFile);
    const std::string custom = settings.ReadString(settings::kOptionsSection, settings::key::kCenteringMessage);
    // An empty stored text falls back to the fixed one.
    if (!custom.empty()) return QString::fromStdString(custom);
  }
  return kDefaultCenteringText;
}

void ShowCenteringMessage(const settings::AppState& app, QWidget* readingWindow) {
  platform::CurrentUi().ShowMessage(readingWindow, kCenteringTitle, CenteringText(app),
                                    platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

}  // namespace reading
