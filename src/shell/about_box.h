// TFormAbout, the about box: the splash picture with raised lettering over it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace widgets {
class LabelEffect;
}

namespace shell {

class TFormAbout : public QDialog {
 public:
  explicit TFormAbout(QWidget* parent = nullptr);

  QLabel* Image1 = nullptr;
  widgets::LabelEffect* LabelEffect1 = nullptr;
  widgets::LabelEffect* LabelEffect2 = nullptr;
  QPushButton* Button1 = nullptr;

 private:
  void LoadSplash();
};

inline constexpr const char* kAboutSubtitle = "Reflections on the Book of Changes";

}  // namespace shell
