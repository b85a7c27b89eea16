/*
 * Implements the parts of the Ui layer that do not depend on a concrete window system. These are
 * error reporting through the installed Ui, and one global Ui pointer that SetUi swaps and
 * CurrentUi reads. Also here are the arithmetic for centring a dialog, locale time text, and
 * line-break conversion between control text and file text.
 */
#include "platform/ui.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTime>
#include <cstdio>
#include <exception>

#include "hexagram/reading_texts.h"

namespace platform {
namespace {

// Null until SetUi installs a Ui, so SetUi must run before anything calls CurrentUi.
Ui* currentUi = nullptr;

}  // namespace

void Ui::ReportError(const QString& message) {
  // Also on the error stream, for a desktop session's log and for scripts.
  std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()), qUtf8Printable(message));
  // A null parent gives a box of its own, so the report does not depend on which window was
  // active.
  ShowMessage(nullptr, QCoreApplication::applicationName(), message, MessageIcon::Error, MessageButtons::Ok);
}

bool ReportErrors(const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const std::exception& error) {
    CurrentUi().ReportError(QString::fromUtf8(error.what()));
  } catch (...) {
    CurrentUi().ReportError(QStringLiteral("An unexpected error occurred."));
  }
  // Reached from either catch, after the error has been shown.
  return false;
}

Ui& CurrentUi() {
  Q_ASSERT(currentUi != nullptr);
  return *currentUi;
}

Ui* SetUi(Ui* ui) {
  // Returning the previous Ui lets a caller, such as a test, put it back when done.
  Ui* previous = currentUi;
  currentUi = ui;
  return previous;
}

QRect CenteredOn(const QRect& parent, QSize dialog) {
  // Example: parent at (100, 50), 400×300, dialog 200×100: left = 100 + 200/2 = 200, top = 50 +
  // 200/2 = 150. A dialog wider than its parent gets a left edge before the parent's.
  return {parent.left() + (parent.width() - dialog.width()) / 2, parent.top() + (parent.height() - dialog.height()) / 2,
          dialog.width(), dialog.height()};
}

QString LongTimeText(int hour, int minute, int second) {
  QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  format.remove(QLatin1Char('t'));  // no time-zone name
  format = format.trimmed();
  // A long format without seconds would lose them, so the fixed hexagram text is used instead.
  if (!format.contains(QLatin1Char('s'))) {
    return QString::fromStdString(hexagram::DefaultLongTime(hour, minute, second));
  }
  return QLocale::system().toString(QTime(hour, minute, second), format);
}

// Example: "ab\nc" has size 4 and one line break, so the result is 5, as a file with CR LF breaks
// would hold it.
int FileTextLength(const QString& text) { return static_cast<int>(text.size() + text.count(QLatin1Char('\n'))); }

QString ToControlText(const QString& text) {
  QString result = text;
  // Only CR LF pairs change; a lone CR stays in the text.
  result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return result;
}

}  // namespace platform
