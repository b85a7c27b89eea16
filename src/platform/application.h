// The application object: reports errors that no handler caught and keeps
// the program running, maps the classic font names onto installed fonts,
// and owns the program-wide hint switch.
#pragma once

#include <QApplication>

namespace platform {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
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

}  // namespace platform
