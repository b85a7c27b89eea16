// TCustMsg, the question of Load file: overwrite the journal entry with the
// chosen file, or paste the file onto it. The choice is kept for the whole run.
#pragma once

#include <QDialog>
#include <QRect>

class QLabel;
class QPushButton;

namespace widgets {
class TTransparentBitmap;
}

namespace journal {

class TCustMsg : public QDialog {
  Q_OBJECT

 public:
  // Centred on `parentBounds`, the opener's outer rectangle.
  explicit TCustMsg(const QRect& parentBounds, QWidget* parent = nullptr);

  // The choice, kept from one Load file to the next; append at start.
  static bool OverwriteChosen();
  static void SetOverwriteChosen(bool overwrite);

  void Button1Click();  // overwrite
  void Button2Click();  // append

  widgets::TTransparentBitmap* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
};

}  // namespace journal
