#include "platform/ui.h"

#include <QCoreApplication>

namespace platform {
namespace {

Ui* currentUi = nullptr;

}  // namespace

void Ui::ReportError(const QString& message) {
  ShowMessage(nullptr, QCoreApplication::applicationName(), message, MessageIcon::Error, MessageButtons::Ok);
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

QString ToControlText(const QString& text) {
  QString result = text;
  result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return result;
}

}  // namespace platform
