// TQuickHelp, the companion program's quick help: the text of readme.txt
// beside the program, and the way to the about box.
#pragma once

#include <QDialog>
#include <QRect>

#include "cookie/nougat_settings.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace widgets {
class LabelEffect;
}

namespace cookie {

class TQuickHelp : public QDialog {
 public:
  // Centred on `cookieBounds`, the cookie window's frame.
  TQuickHelp(NougatState& state, const QRect& cookieBounds, QWidget* parent = nullptr);

  void Button1Click();
  void Button2Click();

  QLabel* Image1 = nullptr;
  widgets::LabelEffect* LabelEffect1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* PsnlCopr = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;

 private:
  void FormCreate(const QRect& cookieBounds);
  void LoadHelpText();

  NougatState& state_;
};

}  // namespace cookie
