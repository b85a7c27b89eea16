/*
 * Implements the start-up and archive-reader interfaces over Qt; each method converts between
 * std::string and QString and forwards to QCoreApplication, QLocale, QStandardPaths or the
 * platform UI layer.
 */
#include "shell/qt_startup.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QStandardPaths>

#include "platform/application.h"
#include "platform/ui.h"

namespace shell {

std::string QtStartupEnvironment::ProgramPath() const {
  return QCoreApplication::applicationFilePath().toStdString();
}

std::string QtStartupEnvironment::ShortDateText() const {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

int QtStartupEnvironment::LogicalDpiX() const { return platform::CurrentUi().Screen().logicalDpiX; }

bool QtStartupEnvironment::AskYesNoWarning(const std::string& title, const std::string& text) {
  // Any result other than Yes gives false.
  return platform::CurrentUi().ShowMessage(nullptr, QString::fromStdString(title), QString::fromStdString(text),
                                           platform::MessageIcon::Warning, platform::MessageButtons::YesNo) ==
         platform::MessageResult::Yes;
}

void QtStartupEnvironment::ConfigureHints(bool enabled, int delayMs, int visibleMs) {
  platform::ConfigureHints(enabled, delayMs, visibleMs);
}

std::string QtStartupEnvironment::UserConfigDir() const {
  // Writable per-user locations from QStandardPaths; the string is empty when Qt cannot determine
  // the location.
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
}

std::string QtStartupEnvironment::UserDataDir() const {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

void QtReaderEvents::ProcessPendingEvents() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtReaderEvents::ShowMessage(const std::string& caption, const std::string& text) {
  // Parented to the active window, which is null when none of the program's windows is active.
  platform::CurrentUi().ShowMessage(QApplication::activeWindow(), QString::fromStdString(caption),
                                    QString::fromStdString(text), platform::MessageIcon::None,
                                    platform::MessageButtons::Ok);
}

void QtReaderEvents::SetBusyCursor(bool busy) {
  // Qt keeps override cursors on a stack, so each call with true must be paired with exactly one
  // call with false, or the wait cursor stays.
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace shell
