// TCookie, the companion program's window: casts a pair of hexagrams and
// shows their pictures, names and interpretations, a fortune for each changing
// line, and copies or saves the reading.
#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "cookie/compressed_resources.h"
#include "cookie/nougat_settings.h"
#include "hexagram/casting.h"
#include "hexagram/random_source.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace widgets {
class TBalloonHint;
class TTransparentBitmap;
}

namespace cookie {

class TCookie : public QWidget {
  Q_OBJECT

 public:
  // `state` is the program's state; pictures and paragraphs come from `resources`.
  explicit TCookie(NougatState& state, const ResourceModule& resources, QWidget* parent = nullptr);

  const hexagram::ReadingState& Cast() const { return cast_; }
  hexagram::RandomSource& Random() { return random_; }
  const std::vector<std::string>& Interpretations() const { return interpretations_; }

  void bNewfortuneClick();
  void CastFortune();
  void ShowFortune();
  void LineClick(int line);  // l1Click .. l6Click
  void BuildReadingText();
  void bCopyClick();
  void bSaveClick();
  void HintsOnClick();
  void bHelpClick();
  void bQuitClick();

  // Controls, named as in the window's layout.
  QFrame* Bevel1 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label6 = nullptr;
  widgets::TTransparentBitmap* PrimaryPicture = nullptr;
  widgets::TTransparentBitmap* SecondaryPicture = nullptr;
  QLabel* lMaindesc = nullptr;
  QLabel* lSecdesc = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label7 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPlainTextEdit* Memo2 = nullptr;
  QLabel* Label2 = nullptr;
  std::array<QToolButton*, 6> lines{};  // l1 .. l6
  QFrame* Panel1 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* bNewfortune = nullptr;
  QPushButton* bCopy = nullptr;
  QPushButton* bSave = nullptr;
  QCheckBox* HintsOn = nullptr;
  QPushButton* bHelp = nullptr;
  QPushButton* bQuit = nullptr;
  QPlainTextEdit* Memo4 = nullptr;
  widgets::TBalloonHint* BH1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void FormCreate();
  void CheckFontSize();
  void LoadPicture(widgets::TTransparentBitmap* picture, const std::string& name);
  void LoadInterpretations();
  void ShowInterpretation(QPlainTextEdit* memo, int kingWen);
  QString CarriedOverText(QPlainTextEdit* memo);

  NougatState& state_;
  const ResourceModule& resources_;
  hexagram::ReadingState cast_;
  hexagram::RandomSource random_;
  std::vector<std::string> interpretations_;
  QString saveDirectory_;
};

// Title and text of the boxes the window shows.
inline constexpr const char* kResourceErrorTitle = "Resource error";
inline constexpr const char* kImageLoadFailure = "Image load failure";
inline constexpr const char* kStringLoadError = "String resource load error";
inline constexpr const char* kFontWarningTitle = "Font size mismatch warning";
inline constexpr const char* kFontWarningText =
    "Large fonts detected...this application is not designed for large font mode and will likely produce some "
    "distortion in text placement and control position.Disable future warnings?";
inline constexpr const char* kCopiedTitle = "Reading copied";
inline constexpr const char* kCopiedText =
    "Reading copied to clipboard. Paste into Notepad or your word processor prior to generating a new reading.";
inline constexpr const char* kSavedTitle = "Reading saved";
inline constexpr const char* kSavedText = "Reading saved to disk as ";
inline constexpr const char* kSaveCaption = "Name and path of saved reading:";
inline constexpr const char* kSaveFilter = "Text files (*.txt);;All files (*.*)";

// The number of lines `text` wraps to in a box of the given inner width.
int WrappedLineCount(const QString& text, const QFont& font, int width);

}  // namespace cookie
