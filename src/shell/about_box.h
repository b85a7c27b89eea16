// TFormAbout, the about box: the splash picture with raised lettering over it.
#pragma once

#include <QDialog>
#include <string>

#include "settings/startup.h"

class QLabel;
class QPushButton;

namespace widgets {
class LabelEffect;
}

namespace shell {

class TFormAbout : public QDialog {
 public:
  // The splash picture comes from the data archive named in `app`.
  explicit TFormAbout(const settings::AppState& app, QWidget* parent = nullptr);

  QLabel* Image1 = nullptr;
  widgets::LabelEffect* LabelEffect1 = nullptr;
  widgets::LabelEffect* LabelEffect2 = nullptr;
  QPushButton* Button1 = nullptr;

 private:
  void LoadSplash(const std::string& archivePath);
};

inline constexpr const char* kAboutSubtitle = "Reflections on the Book of Changes";

}  // namespace shell
