// TSubjectForm, the question prompt before a full cast, and the centering message.
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

#include "settings/startup.h"

namespace reading {

inline constexpr const char* kQuestionHeading = "Subject for this cast:\r\n======================\r\n";
inline constexpr const char* kQuestionPastedTitle = "Subject/question pasted";
inline constexpr const char* kQuestionPastedText =
    "Question/situation inserted into journal entry. It is also available on the clipboard for pasting into an "
    "external editor up until the moment the I Ching is cast.";
inline constexpr const char* kCenteringTitle = "Ready to cast...";
inline constexpr const char* kDefaultCenteringText =
    "Center your reactions, thoughts and emotions. When you are ready to divine the nature of the moment, press OK.";

// Adds text to the reading window's journal at the caret; afterwards the
// clipboard holds the text.
using JournalPaster = std::function<void(const QString&)>;

// The question dialog. OK copies a question of more than three characters
// (a line break counting two) to the clipboard and marks it entered.
class TSubjectForm : public QDialog {
  Q_OBJECT

 public:
  TSubjectForm(const settings::AppState& app, const QRect& parentBounds, QWidget* parent = nullptr);

  bool QuestionEntered() const { return questionEntered_; }

  void bOKClick();
  void bCancelClick();
  void bHelpClick();

  QLabel* Label1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* bHelp = nullptr;
  QPushButton* bCancel = nullptr;
  QPushButton* bOK = nullptr;

 private:
  void FormCreate();

  const settings::AppState& app_;
  QRect parentBounds_;
  bool questionEntered_ = false;
};

// The journal heading, the question dialog, and the question pasted after
// it when one was entered, with a box saying so. The cast goes on whatever
// the user chose here.
void AskQuestion(const settings::AppState& app, QWidget* readingWindow, const QRect& parentBounds, const JournalPaster& pasteIntoJournal);

// The text the centering message shows: the user's own when the option is on
// and one is stored, the fixed text otherwise.
QString CenteringText(const settings::AppState& app);
// Shows the centering message over the reading window; OK only.
void ShowCenteringMessage(const settings::AppState& app, QWidget* readingWindow);

}  // namespace reading
