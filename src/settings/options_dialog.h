// TChingOptions, the options dialog: casting method, casting prompts and the journal's
// behaviour. Every control acts at once: it writes its key to the settings
// file and updates the matching flag kept in memory. What the reading window
// applies itself is announced through the signals.
#pragma once

#include <QDialog>
#include <QFont>
#include <QRect>

#include "hexagram/casting.h"
#include "settings/ini_file.h"

#include "settings/startup.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace widgets {
class EllipsisEdit;
class MultiLineCheckBox;
}  // namespace widgets

namespace settings {

// Hint texts of the options dialog in the string table.
inline constexpr int kCoinMethodHintId = 24201;
inline constexpr int kModernMethodHintId = 24203;
inline constexpr int kSubjectPromptHintId = 24204;
inline constexpr int kConcatEntryHintId = 24205;
inline constexpr int kSeparateEntryHintId = 24206;

inline constexpr const char* kNoEditorText = "(none)";
inline constexpr const char* kEditorNotFoundPrefix = "FILE NOT FOUND: ";

class TChingOptions : public QDialog {
  Q_OBJECT

 public:
  // `centreOn` is the rectangle the dialog centres itself on when shown: the
  // screen when opened from the launcher, the reading window's bounds when
  // opened from there.
  // `app` is the program's state, whose option flags the dialog changes.
  TChingOptions(AppState& app, const QRect& centreOn, QWidget* parent = nullptr);
  ~TChingOptions() override;

  // The whole screen, for openers that centre the dialog on it.
  static QRect ScreenBounds();

  // The font the font dialog starts with: the reading window's journal font.
  void SetJournalFont(const QFont& font) { journalFont_ = font; }
  const QFont& JournalFont() const { return journalFont_; }

  // Outer rectangle (frame included) the dialog takes when shown.
  QRect PlacedFrame() const;

  void CoinMethodClick(bool checked);
  void YarrowMethodClick(bool checked);
  void ModernMethodClick(bool checked);
  void InsertDateClick(bool checked);
  void ConcatEntryClick();
  void SubjectPromptClick(bool checked);
  void cWordwrapClick(bool checked);
  void cCustfontClick(bool checked);
  void bCustfontClick();
  void cUseCustomClick(bool checked);
  void ExtEditorElipsisClick();
  void cDisallowClick(bool checked);
  void cCenterClick(bool checked);
  void cUsePersonalClick(bool checked);
  void bEditPersonalClick();
  void HintsOnClick(bool checked);
  void bHelpClick();
  void bOKClick();

 signals:
  // The reading window keeps the casting method; it switches at once.
  void CastingMethodChanged(hexagram::CastingMethod method);
  // The custom-font switch changed: apply the journal options now.
  void JournalOptionsChanged();
  // A font was chosen: give the journal this family, size and style now.
  void JournalFontChosen(const QFont& font);
  // Word wrap of the journal changed; the flag and key are already written.
  void JournalWordwrapChanged(bool on);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormCreate();
  void FormShow();
  void BuildJournalGroup();
  void BuildCastingGroup();
  void BuildFooter();
  void ConnectHandlers();
  void SetHints();
  void ShowEditorPath(const QString& path);
  void WriteCastingMethod(hexagram::CastingMethod method);
  // Writes the key as "1"/"0" and keeps the flag in memory in step.
  void WriteOptionFlag(const char* key, bool& flag, bool on);
  ProfileFile Settings() const;

  AppState& app_;
  QRect centreOn_;
  QFont journalFont_;
  // False while the controls are being filled in.
  bool dialogReady_ = false;

 public:
  // Controls, named as in the window's layout.
  QGroupBox* JOptions = nullptr;
  QCheckBox* InsertDate = nullptr;
  widgets::MultiLineCheckBox* SubjectPrompt = nullptr;
  QFrame* Bevel2 = nullptr;
  QCheckBox* cWordwrap = nullptr;
  QCheckBox* cCustfont = nullptr;
  QPushButton* bCustfont = nullptr;
  QCheckBox* cUseCustom = nullptr;
  widgets::EllipsisEdit* ExtEditor = nullptr;
  QGroupBox* IOptions = nullptr;
  QRadioButton* ModernMethod = nullptr;
  QRadioButton* CoinMethod = nullptr;
  QRadioButton* YarrowMethod = nullptr;
  QFrame* Bevel3 = nullptr;
  widgets::MultiLineCheckBox* cDisallow = nullptr;
  QFrame* Bevel4 = nullptr;
  widgets::MultiLineCheckBox* cCenter = nullptr;
  QCheckBox* cUsePersonal = nullptr;
  QPushButton* bEditPersonal = nullptr;
  QCheckBox* HintsOn = nullptr;
  QPushButton* bHelp = nullptr;
  QPushButton* bOK = nullptr;
  // The journal-saving pair; kept hidden, saving always makes a new file.
  QRadioButton* ConcatEntry = nullptr;
  QRadioButton* SeparateEntry = nullptr;
};

}  // namespace settings
