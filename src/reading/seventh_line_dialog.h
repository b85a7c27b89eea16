// TLateralForm, the seventh-line window: a short aphorism drawn at random beside the
// reading, put on the clipboard with every draw.
#pragma once

#include <QDialog>
#include <QRect>

#include "hexagram/random_source.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

#include "settings/startup.h"

namespace reading {

inline constexpr const char* kSeventhLineCaption = "Lateral wisdom (the \"seventh line\")";
inline constexpr const char* kSeventhLineCopiedTitle = "Seventh line on clipboard";
inline constexpr const char* kSeventhLineCopiedText =
    "The seventh line reading is on the clipboard and ready to copy into the journal or your external editor.";

class TLateralForm : public QDialog {
  Q_OBJECT

 public:
  // `random` is the program's shared random source; it is re-seeded from the
  // clock before every draw.
  TLateralForm(const settings::AppState& app, const QRect& parentBounds, hexagram::RandomSource& random,
               QWidget* parent = nullptr);

  bool SeventhLineCopied() const { return seventhLineCopied_; }

  void bLatClick();
  void bHelpClick();
  void bCloseClick();

  QFrame* Panel1 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* bLat = nullptr;
  QPushButton* bHelp = nullptr;
  QPushButton* bClose = nullptr;
  QLineEdit* Edit1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormCreate();

  const settings::AppState& app_;
  QRect parentBounds_;
  hexagram::RandomSource& random_;
  bool seventhLineCopied_ = false;
};

// The seventh-line window over the reading window, and afterwards, when
// something was drawn, the reminder that it is on the clipboard.
void ShowSeventhLine(const settings::AppState& app, QWidget* readingWindow, const QRect& parentBounds, hexagram::RandomSource& random);

}  // namespace reading
