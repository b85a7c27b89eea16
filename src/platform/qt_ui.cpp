/*
 * Implements the Ui seam on Qt: message boxes, file, font and text dialogs, the clipboard,
 * starting programs and documents, printing, screen metrics and help. A message or text dialog
 * given no parent is attached to the window OwnerWindow picks, so it centres there. BrowserCommand
 * reads desktop-entry files itself: DefaultDesktopEntry walks mimeapps.list files in the config
 * folders and then the applications folders, and IniValue pulls one key from one section. Help
 * falls back to a do-nothing viewer until SetHelpViewer is called.
 */
#include "platform/qt_ui.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFontInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QUrl>
#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

// Each named icon maps to its Qt icon; None and any value outside the enum fall through to NoIcon.
QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// Ok, and any value not listed, gives a single Ok button.
QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
      break;
  }
  return QMessageBox::Ok;
}

// Any code other than Yes, No or Cancel, Ok included, comes back as Ok.
MessageResult FromQtButton(int button) {
  switch (button) {
    case QMessageBox::Yes:
      return MessageResult::Yes;
    case QMessageBox::No:
      return MessageResult::No;
    case QMessageBox::Cancel:
      return MessageResult::Cancel;
    default:
      return MessageResult::Ok;
  }
}

// Room a title bar takes beside its caption: icon, buttons and margins.
constexpr int kTitleBarButtonsWidth = 120;

// Returns the active window if there is one, otherwise the first visible, unminimised top-level
// widget in Qt's list order, and null when there is none, which leaves the box without an owner.
QWidget* OwnerWindow() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && !window->isMinimized()) return window;
  }
  return nullptr;
}

// The value of `key` in `section` of a desktop-entry style file; empty when absent.
QString IniValue(const QString& path, const QString& section, const QString& key) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  bool inSection = false;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    // A header line switches the section on or off, so a key that comes before any header is never
    // matched.
    if (line.startsWith('[')) {
      inSection = line == '[' + section + ']';
    } else if (inSection && line.section('=', 0, 0).trimmed() == key) {
      // Only the first '=' splits the line: "Exec=a=b" gives the key Exec and the value "a=b". The
      // first matching line wins.
      return line.section('=', 1).trimmed();
    }
  }
  return {};
}

// The desktop entry the user's or the system's mimeapps.list names first for `type`.
QString DefaultDesktopEntry(const QString& type) {
  QStringList lists;
  // The config folders come first, then each applications folder's mimeapps.list before its
  // defaults.list; this order decides which list wins.
  for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
    lists << dir + "/mimeapps.list";
  }
  for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
    lists << dir + "/mimeapps.list" << dir + "/defaults.list";
  }
  for (const QString& list : lists) {
    for (const QString& section : {QStringLiteral("Default Applications"), QStringLiteral("Added Associations")}) {
      const QString entries = IniValue(list, section, type);
      for (const QString& entry : entries.split(';', Qt::SkipEmptyParts)) {
        // Entries are separated by ';'. The first one found as an installed desktop file is
        // chosen, so a stale association is passed over.
        if (!QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry).isEmpty()) return entry;
      }
    }
  }
  return {};
}

// Qt's file dialogs return an empty string when cancelled; that becomes nothing.
std::optional<QString> NonEmpty(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  return text;
}

}  // namespace

MessageResult QtUi::ShowMessage(QWidget* parent, const QString& title, const QString& text, MessageIcon icon,
                                MessageButtons buttons) {
  // A box without an owner belongs to the window the user is working in, so
  // it is centred there and never counts as the program's last window.
  QMessageBox box(ToQtIcon(icon), title, text, ToQtButtons(buttons), parent != nullptr ? parent : OwnerWindow());
  return FromQtButton(box.exec());
}

std::optional<QString> QtUi::GetOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                             const QString& filter) {
  return NonEmpty(QFileDialog::getOpenFileName(parent, caption, directory, filter));
}

std::optional<QString> QtUi::GetSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                             const QString& filter) {
  return NonEmpty(QFileDialog::getSaveFileName(parent, caption, directory, filter));
}

std::optional<QFont> QtUi::GetFont(QWidget* parent, const QFont& initial) {
  // The dialog lists installed families only: start it at the font that a
  // classic name such as "Fixedsys" stands for.
  QFont start = initial;
  // QFontInfo reports the family the font actually resolved to.
  start.setFamily(QFontInfo(initial).family());
  bool accepted = false;
  const QFont font = QFontDialog::getFont(&accepted, start, parent);
  if (!accepted) return std::nullopt;
  return font;
}

std::optional<QString> QtUi::GetText(QWidget* parent, const QString& title, const QString& label,
                                     const QString& initial) {
  QInputDialog dialog(parent != nullptr ? parent : OwnerWindow());
  dialog.setWindowTitle(title);
  dialog.setLabelText(label);
  dialog.setTextValue(initial);
  // Wide enough for the whole caption beside the title bar's buttons.
  const int captionRoom = QFontMetrics(QApplication::font()).horizontalAdvance(title) + kTitleBarButtonsWidth;
  // Example: a title 300 pixels wide gives a width of 420 when the size hint is narrower than
  // that.
  dialog.resize(std::max(dialog.sizeHint().width(), captionRoom), dialog.sizeHint().height());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

int QtUi::RunModal(QDialog& dialog) { return dialog.exec(); }

void QtUi::SetClipboardText(const QString& text) { QApplication::clipboard()->setText(ToControlText(text)); }

QString QtUi::ClipboardText() { return ToControlText(QApplication::clipboard()->text()); }

bool QtUi::StartProgram(const QString& program, const QString& argument) {
  // An empty argument starts the program with no arguments rather than one empty argument. The
  // result tells whether the program could be started.
  return QProcess::startDetached(program, argument.isEmpty() ? QStringList() : QStringList{argument});
}

bool QtUi::OpenDocument(const QString& pathOrAddress) {
  // AssumeLocalFile makes a bare name such as notes.txt a local file rather than a host name.
  return QDesktopServices::openUrl(QUrl::fromUserInput(pathOrAddress, QString(), QUrl::AssumeLocalFile));
}

void QtUi::PrintOnDefaultPrinter(const QString& jobName,
                                 const std::function<void(QPagedPaintDevice& printer)>& paint) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    throw std::runtime_error("No default printer is set up on this system. Set up a printer and print again.");
  }
  QPrinter printer(info, QPrinter::HighResolution);  // device pixels are the printer's own
  printer.setDocName(jobName);
  paint(printer);
  // The painter callback runs in full first. Only then does an Error state turn into an exception
  // that names the printer.
  if (printer.printerState() == QPrinter::Error) {
    throw std::runtime_error("The printer \"" + info.printerName().toStdString() + "\" could not print the job.");
  }
}

QString QtUi::BrowserCommand() {
  // The handler for http addresses stands for the browser. The result is empty when no handler is
  // registered or its desktop file has no Exec line.
  const QString entry = DefaultDesktopEntry(QStringLiteral("x-scheme-handler/http"));
  if (entry.isEmpty()) return {};
  for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
    // The same entry name may appear in several applications folders; the first one with a
    // non-empty Exec line wins.
    const QString exec = IniValue(dir + "/" + entry, QStringLiteral("Desktop Entry"), QStringLiteral("Exec"));
    if (!exec.isEmpty()) return exec;
  }
  return {};
}

ScreenMetrics QtUi::Screen() {
  // Without a primary screen, the screen fields keep their defaults from ScreenMetrics.
  ScreenMetrics metrics;
  if (const QScreen* screen = QApplication::primaryScreen()) {
    metrics.logicalDpiX = qRound(screen->logicalDotsPerInchX());
    metrics.size = screen->size();
    metrics.availableArea = screen->availableGeometry();
  }
  const QStyle* style = QApplication::style();
  // Border thickness is fixed at one pixel; only the caption height comes from the style.
  metrics.borderWidth = metrics.borderHeight = 1;
  metrics.captionHeight = style->pixelMetric(QStyle::PM_TitleBarHeight);
  return metrics;
}

help::HelpViewer& QtUi::Help() {
  // Until the program has its help windows, help requests go nowhere.
  class NoHelp final : public help::HelpViewer {
    void RunMacro(help::HelpParent, const std::string&, const std::string&) override {}
  };
  // A single shared instance, so the returned reference stays valid after the call.
  static NoHelp none;
  return helpViewer_ != nullptr ? *helpViewer_ : none;
}

}  // namespace platform
