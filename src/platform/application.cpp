#include "platform/application.h"

#include <QFont>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>
#include <exception>

#include "platform/ui.h"

namespace platform {
namespace {

struct HintSettings {
  bool enabled = false;
  int delayMs = 200;
  int visibleMs = 15000;
};

HintSettings& Hints() {
  static HintSettings settings;
  return settings;
}

// Hint delay for every widget style.
class HintTimingStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return Hints().delayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// A hint of several sentences wraps into a block instead of one long line:
// tool tips wrap rich text only.
QString WrappingHint(const QString& hint) {
  if (Qt::mightBeRichText(hint)) return hint;
  return QStringLiteral("<p>") + hint.toHtmlEscaped() + QStringLiteral("</p>");
}

// Shows a widget's hint for the configured time, or nothing when hints are off.
bool HandleToolTip(QObject* receiver, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(receiver);
  if (widget == nullptr) return false;
  if (!Hints().enabled) return true;
  const QString hint = widget->toolTip();
  if (hint.isEmpty()) return false;
  const auto* help = static_cast<QHelpEvent*>(event);
  QToolTip::showText(help->globalPos(), WrappingHint(hint), widget, QRect(), Hints().visibleMs);
  return true;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setStyle(new HintTimingStyle);
  // The program ends when its main window says so, not when the last visible
  // window closes: a message box shown while the launcher is hidden would
  // otherwise take the program down with it.
  setQuitOnLastWindowClosed(false);
  InstallFontSubstitutions();
}

bool Application::notify(QObject* receiver, QEvent* event) {
  bool handled = true;
  ReportErrors([&] {
    handled = (event->type() == QEvent::ToolTip && HandleToolTip(receiver, event)) ||
              QApplication::notify(receiver, event);
  });
  return handled;
}

void InstallFontSubstitutions() {
  for (const char* name : {"Helv", "MS Sans Serif", "Arial", "System"}) {
    QFont::insertSubstitution(name, "Liberation Sans");
  }
  for (const char* name : {"Courier New", "Courier", "Fixedsys", "Terminal"}) {
    QFont::insertSubstitution(name, "Liberation Mono");
  }
  for (const char* name : {"Times New Roman", "MS Serif"}) {
    QFont::insertSubstitution(name, "Liberation Serif");
  }
}

void SetHintsEnabled(bool enabled) {
  Hints().enabled = enabled;
  if (!enabled) QToolTip::hideText();
}

bool HintsEnabled() { return Hints().enabled; }

void ConfigureHints(bool enabled, int delayMs, int visibleMs) {
  Hints() = {enabled, delayMs, visibleMs};
}

}  // namespace platform
