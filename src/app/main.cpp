// quillon: the launcher and the reading window, taking turns on screen.
#include <QCoreApplication>

#include "platform/application.h"
#include "platform/qt_ui.h"
#include "reading/ching.h"
#include "shell/help_viewer.h"
#include "shell/menu.h"
#include "shell/qt_startup.h"
#include "shell/startup.h"
#include "widgets/glyphs.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  // No display name: Qt would append it to every caption.
  app.setApplicationName("quillon");
  platform::QtUi ui;
  platform::SetUi(&ui);
  shell::QtHelpViewer help(shell::ArchiveHelpMemberLoader(), QCoreApplication::applicationDirPath());
  ui.SetHelpViewer(&help);
  app.setWindowIcon(widgets::ProgramIcon("quillon"));

  shell::QtReaderEvents readerEvents;
  archive::SetDefaultReaderEvents(&readerEvents);

  shell::QtStartupEnvironment environment;
  shell::CurrentAppState() = shell::RunStartup(environment, ui.TheClock());

  shell::TMenuform launcher;
  reading::TChingform readingWindow;
  launcher.SetReadingWindow(&readingWindow);
  readingWindow.SetLauncher(&launcher);
  launcher.show();
  return app.exec();
}
