// Start-up to the launcher on screen, and a full cast with its refresh
// (six archive reads, captions, colours). Run on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/bin/windows_benchmark
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QToolButton>

#include "platform/application.h"
#include "platform/qt_ui.h"
#include "reading/reading_window.h"
#include "shell/launcher_window.h"
#include "platform/startup_environment.h"
#include "settings/startup.h"

namespace {

std::string ArchiveBesideTheBenchmark() {
  return QDir(QCoreApplication::applicationDirPath()).filePath("quillon.bin").toStdString();
}

// What main() does before the event loop: start-up, launcher, hidden reading window.
void BM_StartupToLauncherShown(benchmark::State& state) {
  QTemporaryDir scratch;
  platform::QtUi ui;
  platform::SetUi(&ui);
  for (auto _ : state) {
    platform::QtStartupEnvironment environment;
    settings::AppState app = settings::RunStartup(environment, ui.TheClock());
    app.paths.SettingsFile = scratch.filePath("quillon.ini").toStdString();
    shell::TMenuform launcher(app);
    reading::TChingform reading(app);
    launcher.SetReadingWindow(&reading);
    launcher.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(launcher.isVisible());
  }
}
BENCHMARK(BM_StartupToLauncherShown)->Unit(benchmark::kMillisecond);

void BM_FullCastWithRefresh(benchmark::State& state) {
  QTemporaryDir scratch;
  platform::QtUi ui;
  platform::SetUi(&ui);
  settings::AppState app;
  app.paths.SettingsFile = scratch.filePath("quillon.ini").toStdString();
  app.paths.ArchivePath = ArchiveBesideTheBenchmark();
  reading::TChingform reading(app);
  reading.show();
  for (auto _ : state) {
    reading.bbBothClick();
    QCoreApplication::processEvents();  // the repaint the refresh asks for
    benchmark::DoNotOptimize(reading.State().PrimaryIndex);
  }
}
BENCHMARK(BM_FullCastWithRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
