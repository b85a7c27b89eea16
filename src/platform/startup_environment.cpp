/*
 * Answers the settings layer's start-up questions from Qt and the current Ui: the program path,
 * today's date in the system locale's short form, the horizontal DPI, a Yes/No warning, hint
 * timing, and the per-user config and data folders. ReportSettingsEncodingFaults installs a
 * callback that reports, through the Ui, any settings file whose encoding cannot be told.
 */
#include "platform/startup_environment.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QStandardPaths>

#include "platform/application.h"
#include "platform/ui.h"
#include "settings/ini_file.h"

namespace platform {

std::string QtStartupEnvironment::ProgramPath() const {
  return QCoreApplication::applicationFilePath().toStdString();
}

std::string QtStartupEnvironment::ShortDateText() const {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

int QtStartupEnvironment::LogicalDpiX() const { return CurrentUi().Screen().logicalDpiX; }

bool QtStartupEnvironment::AskYesNoWarning(const std::string& title, const std::string& text) {
  // True only when Yes is pressed; any other result reads as No.
  return CurrentUi().ShowMessage(nullptr, QString::fromStdString(title), QString::fromStdString(text),
                                           MessageIcon::Warning, MessageButtons::YesNo) ==
         MessageResult::Yes;
}

void QtStartupEnvironment::ConfigureHints(bool enabled, int delayMs, int visibleMs) {
  platform::ConfigureHints(enabled, delayMs, visibleMs);
}

std::string QtStartupEnvironment::UserConfigDir() const {
  // This is Qt's writable per-application folder, which may not exist yet.
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
}

std::string QtStartupEnvironment::UserDataDir() const {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

void ReportSettingsEncodingFaults() {
  // The callback reaches CurrentUi only when a fault is found, so the Ui must be in place by then.
  settings::SetEncodingReporter([](const std::string& path) {
    CurrentUi().ReportError(QString::fromStdString("The settings file " + path +
                                                   " is not written in an encoding this program can tell for "
                                                   "certain, so it is left as it is and changes are not saved."));
  });
}

}  // namespace platform
