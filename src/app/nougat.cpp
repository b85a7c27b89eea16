// nougat: the I Ching fortune cookie, one window that lives as long as the program.
#include <QCoreApplication>
#include <optional>
#include <string>
#include <vector>

#include "cookie/cookie_window.h"
#include "cookie/nougat_settings.h"
#include "nougat_resources.h"
#include "platform/application.h"
#include "platform/command_line.h"
#include "platform/qt_ui.h"
#include "platform/startup_environment.h"
#include "settings/startup.h"
#include "widgets/glyphs.h"

namespace {

const platform::ProgramInfo kProgram{"nougat", QUILLON_VERSION,
                                     "Cast a pair of hexagrams and read a short fortune for each changing line."};

}  // namespace

int main(int argc, char** argv) {
  // --help, --version and unknown options are answered before the window
  // system starts, so that they need no display.
  if (const std::optional<int> exitCode = platform::AnswerCommandLine(argc, argv, kProgram)) return *exitCode;
  platform::Application app(argc, argv, "nougat");
  platform::QtUi ui;
  platform::SetUi(&ui);
  app.setWindowIcon(widgets::ProgramIcon("nougat"));

  const platform::QtStartupEnvironment environment;
  cookie::NougatState state;
  state.programPath = environment.ProgramPath();
  state.settingsFile = settings::SettingsFilePath(state.programPath, environment.UserConfigDir());

  cookie::TCookie window(state, NougatResources());
  window.show();
  return app.exec();
}
