// TMenuform, the launcher: a column of six picture buttons that opens the reading
// window and the other windows, and ends the program.
#pragma once

#include <QWidget>

#include "settings/startup.h"

class QToolButton;

namespace widgets {
class TBalloonHint;
}

namespace reading {
class TChingform;
}

namespace shell {

class TMenuform : public QWidget {
  Q_OBJECT

 public:
  // `app` is the program's state, shared with the windows the launcher opens.
  explicit TMenuform(settings::AppState& app, QWidget* parent = nullptr);

  void SetReadingWindow(reading::TChingform* window) { readingWindow_ = window; }

  void bChingClick();
  void bJournalClick();
  void bBooksClick();
  void bOptionsClick();
  void bAboutClick();
  void bQuitClick();

  void setVisible(bool visible) override;

  QToolButton* bChing = nullptr;
  QToolButton* bJournal = nullptr;
  QToolButton* bBooks = nullptr;
  QToolButton* bOptions = nullptr;
  QToolButton* bAbout = nullptr;
  QToolButton* bQuit = nullptr;
  // Gives every hint of the program its balloon.
  widgets::TBalloonHint* BH1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;  // F1: the help contents

 private:
  settings::AppState& app_;
  reading::TChingform* readingWindow_ = nullptr;
};

}  // namespace shell
