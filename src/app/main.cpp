// quillon: the launcher and the reading window, taking turns on screen.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <optional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/command_line.h"
#include "platform/data_files.h"
#include "platform/qt_ui.h"
#include "reading/reading_window.h"
#include "help/qt_help_viewer.h"
#include "shell/launcher_window.h"
#include "platform/archive_events.h"
#include "platform/startup_environment.h"
#include "settings/startup.h"
#include "widgets/glyphs.h"

namespace {

const platform::ProgramInfo kProgram{
    "quillon", QUILLON_VERSION,
    "Cast I Ching readings, read both hexagrams with their texts and keep a journal of them."};

}  // namespace

int main(int argc, char** argv) {
  // --help, --version and unknown options are answered before the window
  // system starts, so that they need no display.
  if (const std::optional<int> exitCode = platform::AnswerCommandLine(argc, argv, kProgram)) return *exitCode;
  platform::Application app(argc, argv, "quillon");
  platform::QtUi ui;
  platform::SetUi(&ui);
  // The help file beside the program, else in the installed data folder.
  const std::string programPath = QCoreApplication::applicationFilePath().toStdString();
  help::QtHelpViewer help(help::ArchiveHelpMemberLoader(),
                          QFileInfo(QString::fromStdString(platform::FindDataFile(programPath, "quillon.hlp")))
                              .absolutePath());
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
  // Journal text still in the memo when the program ends waits in a draft
  // file for the next start; closing asks nothing.
  const QString journalDraft =
      QDir(QString::fromStdString(environment.UserDataDir())).filePath("journal-draft.txt");
  readingWindow.RestoreDraft(journalDraft);
  if (!platform::DataFileExists(programPath, "quillon.bin"))
    ui.ReportError(QString::fromStdString("Cannot open file quillon.bin. Looked in " +
                                          platform::SearchedFoldersText(programPath) + "."));
  launcher.show();
  const int exitCode = app.exec();
  readingWindow.KeepDraft(journalDraft);
  return exitCode;
}
