// gallery: renders every window of quillon to PNG files, for review.
//
//   QT_QPA_PLATFORM=offscreen gallery OUTPUT_DIR
//
// Pictures are read from quillon.bin beside this program; settings go to a
// scratch file in OUTPUT_DIR so the user's own are untouched.
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>
#include <QWidget>
#include <cstdio>

#include "platform/application.h"
#include "platform/qt_ui.h"
#include "reading/reading_window.h"
#include "help/help_links.h"
#include "hexagram/tables.h"
#include "reading/picker_dialog.h"
#include "reading/seventh_line_dialog.h"
#include "reading/question_dialog.h"
#include "reading/pick_target_dialog.h"
#include "settings/options_dialog.h"
#include "shell/about_box.h"
#include "shell/bookshelf_window.h"
#include "help/qt_help_viewer.h"
#include "journal/journal_window.h"
#include "journal/overwrite_or_append_dialog.h"
#include "journal/qt_journal_commands.h"
#include "shell/launcher_window.h"
#include "cookie/about_dialog.h"
#include "cookie/cookie_window.h"
#include "cookie/quick_help_dialog.h"
#include "nougat_resources.h"
#include "widgets/balloon_hint.h"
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

// A balloon on each side of the pointer with the launcher's settings, with
// and without its shadow, over a striped backdrop that shows through the shading.
bool SaveBalloons(const QDir& dir) {
  widgets::TBalloonHint settings;
  widgets::SetUpMainWindowBalloons(settings);
  const QString hint =
      "Casts both the primary and secondary hexagrams, producing a complete reading. This is the normal mode.";
  const QPoint pointer = QGuiApplication::primaryScreen()->geometry().center();
  const char* names[] = {"above-left", "above-right", "below-left", "below-right"};
  bool ok = true;
  for (int depth : {8, 0}) {
    settings.SetShadowDepth(depth);
    for (int side = 0; side < 4; ++side) {
      settings.SetPosition(static_cast<widgets::BalloonPosition>(side));
      widgets::TBalloonHintWindow balloon(&settings);
      balloon.ShowHint(pointer, hint);
      QImage picture(balloon.size() + QSize(24, 24), QImage::Format_RGB32);
      QPainter painter(&picture);
      for (int y = 0; y < picture.height(); y += 6) {
        painter.fillRect(0, y, picture.width(), 3, QColor(192, 192, 192));
        painter.fillRect(0, y + 3, picture.width(), 3, QColor(128, 160, 200));
      }
      painter.drawImage(12, 12, balloon.grab().toImage());
      painter.end();
      const QString path = dir.filePath(QString("balloon-%1%2.png").arg(names[side], depth > 0 ? "" : "-flat"));
      ok &= picture.save(path);
      std::printf("%s\n", qPrintable(path));
    }
  }
  return ok;
}

// The first printed page of a memo. The entry is printed into a PDF file
// (journal-printed.pdf), and the same page, painted by the same code at the
// PDF's size and resolution, is saved as a picture.
bool SavePrintedPage(const QPlainTextEdit& memo, const QDir& dir) {
  const std::vector<QString> lines = journal::DisplayedLines(memo);
  const QFont font = journal::PrinterFont(memo.font());
  constexpr int kDpi = 100;
  QSize page;
  {
    QPdfWriter pdf(dir.filePath("journal-printed.pdf"));
    pdf.setResolution(kDpi);
    page = QSize(pdf.width(), pdf.height());
    journal::PaintLines(pdf, lines, font, Qt::black, [&pdf] { pdf.newPage(); });
  }
  QImage picture(page, QImage::Format_RGB32);
  picture.setDotsPerMeterX(qRound(kDpi / 0.0254));
  picture.setDotsPerMeterY(qRound(kDpi / 0.0254));
  picture.fill(Qt::white);
  bool firstPage = true;
  journal::PaintLines(picture, lines, font, Qt::black, [&firstPage] { firstPage = false; });
  const QString path = dir.filePath("journal-printed-page.png");
  if (!firstPage || !picture.save(path)) {
    std::fprintf(stderr, "gallery: cannot write %s on one page\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

// The journal manager with an entry loaded, the Load file question, and that entry printed.
bool SaveJournalWindows(settings::AppState& state, reading::TChingform& reading, const QDir& out) {
  const QDir journalDir(out.filePath("journal"));
  journalDir.mkpath(".");
  state.paths.JournalDir = journalDir.absolutePath().toStdString();
  journal::SaveEntry(journalDir.filePath("Dec6-1.txt"),
                     "Subject for this cast:\nWhere does the new work lead?\n\nCast on Dec. 6, 2026 at 10:14:32 AM\n\n"
                     "The first line moves: begin small, and keep\tsteady.\nNotes:\n\tRead again next week.\n");
  journal::SaveEntry(journalDir.filePath("Dec6-2.txt"), "A second entry of the day.\n");
  journal::TJournalform browser(state);
  browser.FLB1->setCurrentRow(0);
  browser.FLB1DblClick();
  bool ok = Save(browser, out, "journal-browser");
  journal::TCustMsg question(reading.ParentBounds(), &reading);
  ok &= Save(question, out, "journal-overwrite-or-append");
  ok &= SavePrintedPage(*browser.Memo1, out);
  return ok;
}

}  // namespace

// The companion program: its window before and after a cast, its quick help
// (readme.txt beside this program) and its about box.
bool SaveCookieWindows(const QDir& dir) {
  cookie::NougatState state;
  state.programPath = QDir(QCoreApplication::applicationDirPath()).filePath("nougat").toStdString();
  state.settingsFile = dir.filePath("gallery-nougat.ini").toStdString();
  QFile::remove(QString::fromStdString(state.settingsFile));
  cookie::TCookie window(state, NougatResources());
  bool ok = Save(window, dir, "nougat-fresh");
  window.bNewfortuneClick();
  for (QToolButton* line : window.lines) {
    if (line->isEnabled()) line->click();  // the panel shows the last changing line's fortune
  }
  ok &= Save(window, dir, "nougat-cast");
  cookie::TQuickHelp help(state, window.frameGeometry(), &window);
  ok &= Save(help, dir, "nougat-quick-help");
  cookie::TAboutDlg about(window.frameGeometry(), &window);
  ok &= Save(about, dir, "nougat-about");
  return ok;
}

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
  {
    shell::TBooksform fresh(state);
    ok &= Save(fresh, out, "bookshelf-fresh");
    settings::ProfileFile profile(state.paths.SettingsFile);
    shell::WriteCustomBook(profile, 1, {"/home/ann/books/river-notes.pdf", "Notes from the river journey"});
    shell::WriteCustomBook(profile, 3, {"/home/ann/books/poems.txt", shell::DefaultBookTitle(3)});
    shell::WriteCustomBook(profile, 5, {"/usr/bin/reader", "My e-book reader"});
    shell::TBooksform configured(state);
    ok &= Save(configured, out, "bookshelf-configured");
  }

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
  ok &= SaveJournalWindows(state, reading, out);

  help::QtHelpViewer help(help::ArchiveHelpMemberLoader(), QCoreApplication::applicationDirPath());
  const std::string helpFile = state.helpFile;
  help::ShowTopic(help, helpFile, help::topic::kContents);
  help::ShowTopicInLineWindow(help, helpFile, help::TrigramTopic(1));
  help::ShowGlossary(help, helpFile);
  for (const char* window : {"main", "linesec", "gloss"}) {
    if (QWidget* shown = help.Window(window)) ok &= Save(*shown, out, QString("help-") + window);
  }
  // A hexagram, one of its lines and an e-book chapter, as the reading window
  // and the shelf open them.
  help::ShowTopic(help, helpFile, help::PictogramTopic(hexagram::InternalFromKingWen(14)));
  if (QWidget* shown = help.Window("main")) ok &= Save(*shown, out, "help-hexagram");
  help::ShowTopicInLineWindow(help, helpFile, help::LineTopic(40, 6));
  if (QWidget* shown = help.Window("linesec")) ok &= Save(*shown, out, "help-line");
  help::ShowTopic(help, helpFile, 92101);  // The Tao Te Ching, chapter 1
  if (QWidget* shown = help.Window("main")) ok &= Save(*shown, out, "help-ebook-chapter");
  if (help::HelpWindow* main = help.Window("main")) {  // a search, its best topic chosen
    main->OpenSearch();
    main->SearchPanel()->SetQuery(QStringLiteral("modesty"));
    main->SearchPanel()->ChooseRow(0);
    ok &= Save(*main, out, "help-search");
  }
  ok &= SaveBalloons(out);
  ok &= SaveCookieWindows(out);
  return ok ? 0 : 1;
}
