// The application object: reports errors that no handler caught and keeps
// the program running, maps the classic font names onto installed fonts,
// and owns the program-wide hint switch and who shows the hints.
#pragma once

#include <QApplication>

namespace platform {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  // A program of the suite: named `programName` (no display name, which Qt
  // would append to every caption); settings files it cannot rewrite safely
  // are reported in a box.
  Application(int& argc, char** argv, const QString& programName);
  bool notify(QObject* receiver, QEvent* event) override;
};

// "Helv", "MS Sans Serif", "Arial" and friends to their metric twins.
void InstallFontSubstitutions();

// Hints (tool tips) of the whole program: off at start, switched by each
// window's hints check box.
void SetHintsEnabled(bool enabled);
bool HintsEnabled();
// Delay before a hint shows and how long it stays, in milliseconds.
void ConfigureHints(bool enabled, int delayMs, int visibleMs);

// Who shows the program's hints. While hints are on, the application hands
// every hint that falls due to the presenter installed here; with none
// installed, hints are the platform's own tool tips.
class HintPresenter {
 public:
  virtual ~HintPresenter() = default;
  // The pointer rests at `pointer` (screen coordinates) on `control`, whose
  // hint (or that of the nearest control around it) is `hint`; the hint stays
  // up for at most `visibleMs`.
  virtual void ShowHint(QWidget& control, const QString& hint, QPoint pointer, int visibleMs) = 0;
  virtual void HideHint() = 0;
};

// Installs `presenter`, or the platform's tool tips for nullptr, and hides
// whatever hint is up; returns the one installed before.
HintPresenter* SetHintPresenter(HintPresenter* presenter);
HintPresenter* CurrentHintPresenter();

}  // namespace platform
