/*
 * Builds the launcher window: a fixed 128 by 264 client area holding the six tool buttons listed
 * in kButtons, stacked top to bottom. Each button is stored into its field through a
 * pointer-to-member, and its click runs its handler through a member-function pointer. Showing the
 * window places it at the position saved in the settings file, and closing it writes the position
 * back and quits the application. The reading and options buttons act only once SetReadingWindow
 * has supplied a window. The journal, bookshelf and about buttons each run a modal window that
 * lives on the stack only for the call.
 */
#include "shell/launcher_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QToolButton>

#include "platform/ui.h"
#include "platform/window_place.h"
#include "help/help_links.h"
#include "journal/journal_window.h"
#include "reading/reading_window.h"
#include "settings/options_dialog.h"
#include "shell/about_box.h"
#include "shell/bookshelf_window.h"
#include "settings/settings.h"
#include "settings/startup.h"
#include "widgets/balloon_hint.h"
#include "widgets/enter_key.h"
#include "widgets/glyphs.h"

namespace shell {
namespace {

constexpr int kClientWidth = 128;
constexpr int kClientHeight = 264;

// One launcher row: the field that receives the new button, its object name, which is also the
// suffix of its icon's name, and the handler its click runs.
struct LauncherButton {
  QToolButton* TMenuform::*member;
  const char* name;
  void (TMenuform::*handler)();
};

const LauncherButton kButtons[] = {
    {&TMenuform::bChing, "bChing", &TMenuform::bChingClick},
    {&TMenuform::bJournal, "bJournal", &TMenuform::bJournalClick},
    {&TMenuform::bBooks, "bBooks", &TMenuform::bBooksClick},
    {&TMenuform::bOptions, "bOptions", &TMenuform::bOptionsClick},
    {&TMenuform::bAbout, "bAbout", &TMenuform::bAboutClick},
    {&TMenuform::bQuit, "bQuit", &TMenuform::bQuitClick},
};

}  // namespace

TMenuform::TMenuform(settings::AppState& app, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      app_(app) {
  setObjectName("Menuform");
  setWindowTitle("Menu");
  setFixedSize(kClientWidth, kClientHeight);
  QFont font("Helv");
  font.setPointSize(8);
  font.setBold(true);
  setFont(font);
  int top = 0;
  for (const LauncherButton& entry : kButtons) {
    auto* button = new QToolButton(this);
    button->setObjectName(entry.name);
    button->setGeometry(0, top, 129, 43);
    button->setIcon(widgets::GlyphIcon(QString("launcher-") + entry.name));
    button->setIconSize({129, 43});
    widgets::PressWithEnter(*button);
    // The handler is captured by value, so each lambda calls its own row's member function on this
    // window.
    connect(button, &QToolButton::clicked, this, [this, handler = entry.handler] { (this->*handler)(); });
    this->*entry.member = button;
    // Six rows at a 44-pixel step put the last button at top 220, so it ends at 263, inside the
    // 264-pixel height.
    top += 44;
  }
  // Creating the balloon component switches the whole application's hints to balloons, and
  // SetUpMainWindowBalloons then gives them the custom style.
  BH1 = new widgets::TBalloonHint(this);
  BH1->setObjectName("BH1");
  widgets::SetUpMainWindowBalloons(*BH1);
}

// Placed each time the program shows the launcher, before it appears; a
// restore from the task bar is not a fresh show and keeps where the user put it.
void TMenuform::setVisible(bool visible) {
  if (visible && !isVisible()) {
    const settings::WindowPosition position =
        settings::ReadWindowPosition(settings::ProfileFile(app_.paths.SettingsFile), settings::PositionedWindow::Launcher);
    platform::PlaceWindow(*this, {position.left, position.top});
  }
  QWidget::setVisible(visible);
}

void TMenuform::closeEvent(QCloseEvent* event) {
  settings::ProfileFile profile(app_.paths.SettingsFile);
  settings::WriteWindowPosition(profile, settings::PositionedWindow::Launcher, {x(), y()});
  event->accept();
  // Closing the launcher ends the whole program, after its position has been stored for the next
  // start.
  QCoreApplication::quit();
}

void TMenuform::keyPressEvent(QKeyEvent* event) {
  // Every key other than F1 goes on to the base handler.
  if (event->key() != Qt::Key_F1) return QWidget::keyPressEvent(event);
  help::ShowTopic(platform::CurrentUi().Help(), app_.helpFile, help::topic::kContents);
}

void TMenuform::bChingClick() {
  // Does nothing until SetReadingWindow has been given a window.
  if (readingWindow_ != nullptr) readingWindow_->show();
}

void TMenuform::bJournalClick() {
  journal::TJournalform browser(app_, this);
  platform::CurrentUi().RunModal(browser);
}

void TMenuform::bBooksClick() {
  TBooksform shelf(app_, this);
  platform::CurrentUi().RunModal(shelf);
}

void TMenuform::bOptionsClick() {
  if (readingWindow_ != nullptr) readingWindow_->RunOptionsDialog(settings::TChingOptions::ScreenBounds(), this);
}

void TMenuform::bAboutClick() {
  TFormAbout about(app_, this);
  platform::CurrentUi().RunModal(about);
}

void TMenuform::bQuitClick() { close(); }

}  // namespace shell
