// The journal commands that the reading window and the journal browser
// share: reading and writing entry files, the "File saved" message, the
// external editor and printing a memo.
#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <vector>

#include "settings/startup.h"

class QPaintDevice;
class QPlainTextEdit;
class QWidget;

namespace journal {

// An entry file's text as a memo holds it (LF line breaks). Throws
// std::system_error with the system's error.
QString LoadEntry(const QString& path);
// Writes a memo's text as an entry file; a failed write leaves any old file
// as it was. Throws std::system_error with the system's error.
void SaveEntry(const QString& path, const QString& memoText);
// "Journal entry saved as <path>."
void ShowFileSaved(QWidget* owner, const QString& path);

// Starts the editor stored under ExternalEditor, the argument (when not
// empty) passed as one argument; true when it started. Each way it can fail
// has its own message box, owned by `owner`.
bool LaunchExternalEditor(QWidget* owner, const settings::AppState& app, const QString& argument);
// The box after a successful launch: the entry is on the clipboard.
void ShowEntryCopied();
// The box when the entry could not be handed to the editor.
void ShowEditorNotLaunched(QWidget* owner);

// Each line of the memo as it displays it: with word wrap on, each wrapped
// line is a line of its own. An empty last line is left out.
std::vector<QString> DisplayedLines(const QPlainTextEdit& memo);
// The memo's font as printed: screen-only families replaced, 2 points larger.
QFont PrinterFont(const QFont& memoFont);
// Draws the lines on the device as the plain-text printer places them;
// `newPage` moves the device to its next page. Throws std::runtime_error
// when the device cannot be painted on.
void PaintLines(QPaintDevice& device, const std::vector<QString>& lines, const QFont& font, const QColor& colour,
                const std::function<void()>& newPage);
// Prints the memo on the default printer at once. Throws std::runtime_error
// when there is no printer or the job fails.
void PrintMemo(const QPlainTextEdit& memo);

}  // namespace journal
