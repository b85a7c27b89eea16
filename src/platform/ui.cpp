#include "platform/ui.h"

#include <QCoreApplication>
#include <exception>

namespace platform {
namespace {

Ui* currentUi = nullptr;

}  // namespace

void Ui::ReportError(const QString& message) {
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
  return false;
}

Ui& CurrentUi() {
  Q_ASSERT(currentUi != nullptr);
  return *currentUi;
}

Ui* SetUi(Ui* ui) {
  Ui* previous = currentUi;
  currentUi = ui;
  return previous;
}

QRect CenteredOn(const QRect& parent, QSize dialog) {
  return {parent.left() + (parent.width() - dialog.width()) / 2, parent.top() + (parent.height() - dialog.height()) / 2,
          dialog.width(), dialog.height()};
}

int FileTextLength(const QString& text) { return static_cast<int>(text.size() + text.count(QLatin1Char('\n'))); }

QString ToControlText(const QString& text) {
  QString result = text;
  result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return result;
}

}  // namespace platform
