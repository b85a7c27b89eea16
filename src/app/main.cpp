// quillon: the launcher and the reading window, taking turns on screen.
#include <QCoreApplication>

#include "platform/application.h"
#include "platform/qt_ui.h"
#include "reading/reading_window.h"
#include "help/qt_help_viewer.h"
#include "shell/launcher_window.h"
#include "platform/archive_events.h"
#include "platform/startup_environment.h"
#include "settings/startup.h"
#include "widgets/glyphs.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  // No display name: Qt would append it to every caption.
  app.setApplicationName("quillon");
  platform::QtUi ui;
  platform::SetUi(&ui);
  help::QtHelpViewer help(help::ArchiveHelpMemberLoader(), QCoreApplication::applicationDirPath());
  ui.SetHelpViewer(&help);
  app.setWindowIcon(widgets::ProgramIcon("quillon"));

  platform::QtReaderEvents readerEvents;
  archive::SetDefaultReaderEvents(&readerEvents);

  platform::QtStartupEnvironment environment;
  settings::AppState state = settings::RunStartup(environment, ui.TheClock());

  shell::TMenuform launcher(state);
  reading::TChingform readingWindow(state);
  launcher.SetReadingWindow(&readingWindow);
  readingWindow.SetLauncher(&launcher);
  launcher.show();
  return app.exec();
}
