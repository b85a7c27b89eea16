// TChingform, the reading window: both hexagrams drawn line by line with their names,
// themes, meanings and pictures, the casting buttons, and the journal memo.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "hexagram/casting.h"
#include "hexagram/reading_texts.h"
#include "settings/startup.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QFrame;

namespace widgets {
class TTransparentBitmap;
class ClickArea;
}

namespace reading {



// Reads one member of the data archive into the buffer (emptied first).
using MemberLoader = std::function<void(const std::string& member, std::vector<std::uint8_t>& buffer)>;

class TChingform : public QWidget, private hexagram::CastSideSteps {
  Q_OBJECT

 public:
  // `app` is the program's state: paths, option flags, help file.
  explicit TChingform(settings::AppState& app, QWidget* parent = nullptr);
  ~TChingform() override;

  // Where pictures come from; the data archive unless a test says otherwise.
  void SetMemberLoader(MemberLoader loader) { loadMember_ = std::move(loader); }
  // The window shown again when this one closes.
  void SetLauncher(QWidget* launcher) { launcher_ = launcher; }

  hexagram::ReadingState& State() { return state_; }
  hexagram::RandomSource& Random() { return random_; }
  const hexagram::ReadingCaptions& Captions() const { return captions_; }
  hexagram::CastingMethod Method() const { return castingMethod_; }
  void SetCastingMethod(hexagram::CastingMethod method) { castingMethod_ = method; }

  // The one way text enters the journal: through the clipboard, at the caret.
  void PasteIntoJournal(const QString& text);
  // Font, word wrap and the external-editor items, from the settings.
  void ApplyJournalOptions();
  // Recorded before a dialog of this window opens; dialogs centre on it.
  QRect ParentBounds() const;
  // The options dialog, centred on `centreOn`; its changes reach this window at once.
  void RunOptionsDialog(const QRect& centreOn, QWidget* dialogParent);

  // Casting commands and the refresh.
  void bbBothClick();
  void bbPrimaryClick();
  void bbSecondaryClick();
  void ShowReading();
  void bResetClick();
  // The picker: the chosen hexagram goes into its half, shown uncovered.
  void bbPickClick();
  void bb7thClick();

  // Line popup of position 1..12; returns the remembered line topic.
  void LineClick(int position);
  int LineTopic() const { return lineTopic_; }
  QMenu* LinePopup() const { return Linepop; }
  QPoint LinePopupPosition(int position) const;
  void mLineintClick();

  // Journal menu.
  void JMenuClick();
  void UpdateJournalMenu();
  // Enough text for a journal entry: 4 characters, a line break counting two.
  bool JournalHasEntry() const;
  void mPasteDateClick();
  void mOverviewClick();
  void mClipboardClick();
  void mCopydateClick();
  void mOverview2Click();
  void Undo1Click();
  void mClearClick();
  void mLoadFileClick();
  void mSaveFileClick();
  void mSaveAsClick();
  void mPrintClick();
  void mExtEditClick();

  // Text left in the journal when the program ends is kept in a draft file
  // and put back at the next start, as an edit of its own.
  void RestoreDraft(const QString& path);
  // Writes the journal to the draft file, or removes the file when the
  // journal is empty; false (and reported) when that failed.
  bool KeepDraft(const QString& path);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Side steps of a cast.
  void InsertTimeStamp() override;
  void PromptForQuestion() override;
  void ShowCenteringMessage() override;
  void RefuseSecondaryCast() override;
  void WarnNoCastTime() override;

  void FormCreate();
  void BuildFigures();
  void BuildLabels();
  void BuildPictures();
  void BuildButtons();
  void BuildJournal();
  void RunCast(hexagram::CastCommand command);
  void ShowLines(bool primary);
  void ColourRulingLines(bool primary);
  void LoadPicture(widgets::TTransparentBitmap* target, const std::string& member, std::vector<std::uint8_t>& buffer);
  void ApplyCaptions(bool primary);
  void RepaintWholeWindow();
  void KeepJournalSelection();
  static QFont DefaultJournalFont();
  void Uncover();
  hexagram::CastOptions CurrentCastOptions() const;

 public:
  // Controls, named as in the window's layout.
  QFrame* pCover = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* lMainName = nullptr;
  QLabel* lSecName = nullptr;
  QLabel* lMainSymb = nullptr;
  QLabel* lSecSymb = nullptr;
  QLabel* lMaindesc = nullptr;
  QLabel* lSecdesc = nullptr;
  QLabel* lTopTrig = nullptr;
  QLabel* lBottomTrig = nullptr;
  QLabel* lRC = nullptr;
  QFrame* Bevel1 = nullptr;
  widgets::TTransparentBitmap* tTopLeft = nullptr;
  widgets::TTransparentBitmap* tTopRight = nullptr;
  widgets::TTransparentBitmap* tBottomLeft = nullptr;
  widgets::TTransparentBitmap* tBottomRight = nullptr;
  widgets::TTransparentBitmap* iTopGraph = nullptr;
  widgets::TTransparentBitmap* iBottomGraph = nullptr;
  QCheckBox* HintsOn = nullptr;
  QPushButton* bReset = nullptr;
  QPushButton* bClose = nullptr;
  QFrame* pButtons = nullptr;
  QToolButton* bbBoth = nullptr;
  QToolButton* bbPick = nullptr;
  QToolButton* bbPrimary = nullptr;
  QToolButton* bbSecondary = nullptr;
  QToolButton* bbGloss = nullptr;
  QToolButton* bbCharts = nullptr;
  QToolButton* bb7th = nullptr;
  QToolButton* bbOptions = nullptr;
  QToolButton* bbHelp = nullptr;
  QToolButton* bbTutor = nullptr;
  QMenu* Linepop = nullptr;
  QAction* mLinestatus = nullptr;
  QAction* mLineint = nullptr;
  // Line shapes: [0] is line 1. Left bars, middle pieces, right bars.
  std::array<QFrame*, 6> primaryLeft{}, primaryMiddle{}, primaryRight{};
  std::array<QFrame*, 6> secondaryLeft{}, secondaryMiddle{}, secondaryRight{};
  std::array<widgets::ClickArea*, 12> hotspots{};
  // Journal.
  QPlainTextEdit* Journal = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* JMenu = nullptr;
  QMenu* PMJ = nullptr;
  QMenu* Paste1 = nullptr;
  QMenu* Copy1 = nullptr;
  QAction* mPasteDate = nullptr;
  QAction* mOverview = nullptr;
  QAction* mClipboard = nullptr;
  QAction* mCopydate = nullptr;
  QAction* mOverview2 = nullptr;
  QAction* Undo1 = nullptr;
  QAction* mLoadFile = nullptr;
  QAction* mSaveFile = nullptr;
  QAction* mSaveAs = nullptr;
  QAction* mPrint = nullptr;
  QAction* N1 = nullptr;
  QAction* mExtEdit = nullptr;
  QAction* mClear = nullptr;

 private:
  settings::AppState& app_;
  hexagram::ReadingState state_;
  hexagram::RandomSource random_;
  hexagram::ReadingCaptions captions_;
  hexagram::CastingMethod castingMethod_ = hexagram::CastingMethod::Modern;
  MemberLoader loadMember_;
  QPointer<QWidget> launcher_;
  int lineTopic_ = 0;
  bool journalCanUndo_ = false;
};

// Pixels the window and journal grow by on screens taller than 481 pixels.
inline constexpr int kTallScreenExtra = 110;
inline constexpr int kCoverShownX = 116;
inline constexpr int kCoverHiddenX = 2000;

}  // namespace reading
