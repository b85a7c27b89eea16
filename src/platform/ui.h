// The window system as the program's windows see it: message boxes, common
// dialogs, modal windows, clipboard, help, launching, screen metrics and the
// clock. Windows call CurrentUi() and nothing else of the platform, so tests
// can script every answer and record every box.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "platform/clock.h"
#include "help/help_viewer.h"

class QDialog;
class QPagedPaintDevice;
class QWidget;

namespace platform {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageResult { Ok, Cancel, Yes, No };

struct ScreenMetrics {
  int logicalDpiX = 96;
  QSize size{1024, 768};
  int borderWidth = 1;     // thin window border
  int borderHeight = 1;
  int captionHeight = 18;  // title bar
  QRect availableArea{0, 0, 1024, 768};  // the screen less task bars and docks
};

class Ui {
 public:
  virtual ~Ui() = default;
  virtual MessageResult ShowMessage(QWidget* parent, const QString& title, const QString& text, MessageIcon icon,
                                    MessageButtons buttons) = 0;
  virtual std::optional<QString> GetOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                                 const QString& filter) = 0;
  virtual std::optional<QString> GetSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                                 const QString& filter) = 0;
  virtual std::optional<QFont> GetFont(QWidget* parent, const QFont& initial) = 0;
  virtual std::optional<QString> GetText(QWidget* parent, const QString& title, const QString& label,
                                         const QString& initial) = 0;
  // Shows one of our own dialogs modally; returns its result code.
  virtual int RunModal(QDialog& dialog) = 0;

  // Texts are kept with LF line breaks inside the program; the clipboard
  // holds the host's convention.
  virtual void SetClipboardText(const QString& text) = 0;
  virtual QString ClipboardText() = 0;

  virtual bool StartProgram(const QString& program, const QString& argument) = 0;
  virtual bool OpenDocument(const QString& pathOrAddress) = 0;
  // The command line registered for opening web addresses; empty when none can be read.
  virtual QString BrowserCommand() = 0;
  // Prints at once on the system's default printer, without a dialog:
  // `paint` draws the pages on the printer. Throws std::runtime_error with the
  // reason when there is no printer or the job fails.
  virtual void PrintOnDefaultPrinter(const QString& jobName,
                                     const std::function<void(QPagedPaintDevice& printer)>& paint) = 0;

  virtual ScreenMetrics Screen() = 0;
  virtual const Clock& TheClock() = 0;
  // Where help topics are shown.
  virtual help::HelpViewer& Help() = 0;

  // The last resort for an error that nothing else handled: show it, go on.
  void ReportError(const QString& message);
};

Ui& CurrentUi();

// The general error handler of every window and of the event loop: runs
// `command`; an error it raises is shown by CurrentUi().ReportError and the
// program goes on. False when the command was cut short by an error.
bool ReportErrors(const std::function<void()>& command);
// Installs the Ui the program (or a test) uses; returns the previous one.
Ui* SetUi(Ui* ui);

// Where a dialog of the given size goes to be centred on `parent`; halves
// are truncated toward zero.
QRect CenteredOn(const QRect& parent, QSize dialog);

// A time of day in the user's long time format, with seconds ("10:14:32 PM"
// where the format has none).
QString LongTimeText(int hour, int minute, int second);

// "\r\n" to "\n", for text entering a Qt control.
QString ToControlText(const QString& text);
// Length of a control's text as a file holds it: each line break counts two.
int FileTextLength(const QString& text);

}  // namespace platform
