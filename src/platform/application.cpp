#include "platform/application.h"

#include <QFont>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>
#include <exception>

#include "platform/startup_environment.h"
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

HintPresenter*& Presenter() {
  static HintPresenter* presenter = nullptr;
  return presenter;
}

// The control whose hint applies under the pointer: the one there, or the
// nearest one around it in the same window that has a hint (the inner parts
// of a memo or a list carry none of their own).
QWidget* HintOwner(QWidget* widget) {
  while (widget->toolTip().isEmpty() && !widget->isWindow() && widget->parentWidget() != nullptr) {
    widget = widget->parentWidget();
  }
  return widget;
}

// Shows a widget's hint for the configured time, or nothing when hints are off.
// A presenter takes every hint event, so no control shows a tool tip of its own.
bool HandleToolTip(QObject* receiver, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(receiver);
  if (widget == nullptr) return false;
  if (!Hints().enabled) return true;
  QWidget* owner = HintOwner(widget);
  const QString hint = owner->toolTip();
  const auto* help = static_cast<QHelpEvent*>(event);
  if (HintPresenter* presenter = Presenter()) {
    if (hint.isEmpty()) {
      presenter->HideHint();
    } else {
      presenter->ShowHint(*owner, hint, help->globalPos(), Hints().visibleMs);
    }
    return true;
  }
  if (hint.isEmpty()) return false;
  QToolTip::showText(help->globalPos(), WrappingHint(hint), owner, QRect(), Hints().visibleMs);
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

Application::Application(int& argc, char** argv, const QString& programName) : Application(argc, argv) {
  setApplicationName(programName);
  ReportSettingsEncodingFaults();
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
  if (enabled) return;
  QToolTip::hideText();
  if (Presenter() != nullptr) Presenter()->HideHint();
}

bool HintsEnabled() { return Hints().enabled; }

void ConfigureHints(bool enabled, int delayMs, int visibleMs) {
  Hints() = {enabled, delayMs, visibleMs};
}

HintPresenter* SetHintPresenter(HintPresenter* presenter) {
  HintPresenter* previous = Presenter();
  if (previous != nullptr) previous->HideHint();
  QToolTip::hideText();
  Presenter() = presenter;
  return previous;
}

HintPresenter* CurrentHintPresenter() { return Presenter(); }

}  // namespace platform
