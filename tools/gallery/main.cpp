// gallery: renders every window of quillon to PNG files, for review.
//
//   QT_QPA_PLATFORM=offscreen gallery OUTPUT_DIR
//
// Pictures are read from quillon.bin beside this program; settings go to a
// scratch file in OUTPUT_DIR so the user's own are untouched.
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QWidget>
#include <cstdio>

#include "platform/application.h"
#include "platform/qt_ui.h"
#include "reading/reading_window.h"
#include "help/help_links.h"
#include "reading/picker_dialog.h"
#include "reading/seventh_line_dialog.h"
#include "reading/question_dialog.h"
#include "reading/pick_target_dialog.h"
#include "settings/options_dialog.h"
#include "shell/about_box.h"
#include "help/qt_help_viewer.h"
#include "shell/launcher_window.h"
#include "settings/startup.h"

namespace {

bool Save(QWidget& window, const QDir& dir, const QString& name) {
  window.ensurePolished();
  const QString path = dir.filePath(name + ".png");
  if (!window.grab().save(path)) {
    std::fprintf(stderr, "gallery: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: gallery OUTPUT_DIR\n");
    return 2;
  }
  QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.mkpath(".")) {
    std::fprintf(stderr, "gallery: cannot create %s\n", argv[1]);
    return 1;
  }
  // Fixed moments: the casts below are the same on every run.
  class FixedClock final : public platform::Clock {
   public:
    platform::DateTime NowUtc() const override { return now; }
    platform::DateTime NowLocal() const override { return now; }
    platform::DateTime now{2026, 12, 6, 10, 14, 32, 250};
  } clock;
  platform::QtUi ui(clock);
  platform::SetUi(&ui);
  settings::AppState state;
  state.paths.ArchivePath = QDir(QCoreApplication::applicationDirPath()).filePath("quillon.bin").toStdString();
  state.paths.SettingsFile = out.filePath("gallery.ini").toStdString();
  QFile::remove(QString::fromStdString(state.paths.SettingsFile));

  bool ok = true;
  shell::TMenuform launcher(state);
  ok &= Save(launcher, out, "launcher");
  shell::TFormAbout about(state);
  ok &= Save(about, out, "about");

  reading::TChingform reading(state);
  ok &= Save(reading, out, "reading-fresh");
  reading.bbBothClick();
  ok &= Save(reading, out, "reading-cast");
  clock.now.second += 7;  // a second, different cast: every picture follows it
  reading.bbBothClick();
  ok &= Save(reading, out, "reading-second-cast");

  settings::TChingOptions options(state, reading.ParentBounds(), &reading);
  ok &= Save(options, out, "options");
  reading::TSubjectForm question(state, reading.ParentBounds(), &reading);
  ok &= Save(question, out, "question");
  reading::THexPicker picker(reading.ParentBounds(), &reading);
  ok &= Save(picker, out, "picker");
  reading::TPickedMsg target(reading.ParentBounds(), &reading);
  ok &= Save(target, out, "picker-target");
  reading::TLateralForm seventh(state, reading.ParentBounds(), reading.Random(), &reading);
  seventh.bLatClick();
  ok &= Save(seventh, out, "seventh-line");

  help::QtHelpViewer help(help::ArchiveHelpMemberLoader(), QCoreApplication::applicationDirPath());
  const std::string helpFile = state.helpFile;
  help::ShowTopic(help, helpFile, help::topic::kContents);
  help::ShowTopicInLineWindow(help, helpFile, help::TrigramTopic(1));
  help::ShowGlossary(help, helpFile);
  for (const char* window : {"main", "linesec", "gloss"}) {
    if (QWidget* shown = help.Window(window)) ok &= Save(*shown, out, QString("help-") + window);
  }
  return ok ? 0 : 1;
}
