/*
 * Carries the archive reader's callbacks to Qt: pauses run pending events, messages go through the
 * program's UI as a plain box with OK, and the busy pointer is Qt's override cursor.
 */
#include "platform/archive_events.h"

#include <QApplication>

#include "platform/ui.h"

namespace platform {

void QtReaderEvents::ProcessPendingEvents() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtReaderEvents::ShowMessage(const std::string& caption, const std::string& text) {
  CurrentUi().ShowMessage(QApplication::activeWindow(), QString::fromStdString(caption), QString::fromStdString(text),
                          MessageIcon::None, MessageButtons::Ok);
}

void QtReaderEvents::SetBusyCursor(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace platform
