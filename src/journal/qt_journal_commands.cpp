/*
 * The Qt side of the journal commands: loading and saving entries through journal_files, message
 * boxes, starting the external editor, and printing the memo. Printing runs PrintMemo, then
 * DisplayedLines to break the memo into its on-screen lines, then PrinterFont, then PaintLines.
 * PaintLines measures characters on the printer, gets positions from LayOutPrint and paints them
 * page by page.
 */
#include "journal/qt_journal_commands.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <map>
#include <stdexcept>

#include "journal/journal_files.h"
#include "journal/print_layout.h"
#include "platform/ui.h"
#include "settings/settings.h"

namespace journal {

QString LoadEntry(const QString& path) {
  // ReadEntryFile returns UTF-8 text with CR LF breaks, which platform::ToControlText converts
  // before it reaches the memo.
  return platform::ToControlText(QString::fromStdString(ReadEntryFile(path.toStdString())));
}

void SaveEntry(const QString& path, const QString& memoText) {
  // toStdString gives UTF-8, the form EntryFileBytes expects, and the memo's LF breaks become CR
  // LF there.
  WriteEntryFile(path.toStdString(), memoText.toStdString());
}

void ShowFileSaved(QWidget* owner, const QString& path) {
  platform::CurrentUi().ShowMessage(owner, "File saved", "Journal entry saved as " + path + ".",
                                    platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

bool LaunchExternalEditor(QWidget* owner, const settings::AppState& app, const QString& argument) {
  platform::Ui& ui = platform::CurrentUi();
  const QString editor = QString::fromStdString(
      settings::ProfileFile(app.paths.SettingsFile).ReadString(settings::kOptionsSection, settings::key::kExternalEditor));
  if (editor.isEmpty()) {
    ui.ShowMessage(owner, "Editor not found",
                   "No entry found for external editor. Select an external text editor from the options menu for use "
                   "in this operation.",
                   platform::MessageIcon::Error, platform::MessageButtons::Ok);
    return false;
  }
  if (!QFileInfo(editor).isFile()) {
    ui.ShowMessage(owner, "External editor not found",
                   "Your specified external editor could not be located. Use the options dialog to reselect your "
                   "preferred editor (e.g. Notepad, Word or Wordpad) from its current location prior to retrying "
                   "this operation.",
                   platform::MessageIcon::Error, platform::MessageButtons::Ok);
    return false;
  }
  // The program and its one argument go to the system apart, never through a
  // shell and never cut short, so blanks in either are kept as they are.
  if (ui.StartProgram(editor, argument)) return true;
  // The joined command line is used only in the message.
  const QString commandLine = argument.isEmpty() ? editor : editor + " " + argument;
  ui.ShowMessage(owner, "Unable to launch external editor",
                 "Unable to launch " + commandLine +
                     ". The program may already be open or may be unavailable to the system at this time.",
                 platform::MessageIcon::Error, platform::MessageButtons::Ok);
  return false;
}

void ShowEntryCopied() {
  platform::CurrentUi().ShowMessage(
      nullptr, "Journal entry copied to clipboard",
      "Current journal entry copied to clipboard, ready to paste into your external editor. Be sure to use the "
      "journal menu's Copy commands now, since Paste commands will only apply to the internal journal editor.",
      platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

void ShowEditorNotLaunched(QWidget* owner) {
  platform::CurrentUi().ShowMessage(owner, "External editor not launched",
                                    "Unable to launch external editor. Check file path or close the editor if it is "
                                    "currently open and retry this operation.",
                                    platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

std::vector<QString> DisplayedLines(const QPlainTextEdit& memo) {
  std::vector<QString> lines;
  const bool wrap = memo.lineWrapMode() != QPlainTextEdit::NoWrap;
  // The width available to text: the viewport less the document margin on each side.
  const qreal width = memo.viewport()->width() - 2 * memo.document()->documentMargin();
  QTextOption option;
  option.setWrapMode(memo.wordWrapMode());
  // Uses the memo's wrap mode and tab distance, so breaks fall where they do on screen.
  option.setTabStopDistance(memo.tabStopDistance());
  for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    // Without wrapping, and for empty blocks, each block is a single line.
    if (!wrap || text.isEmpty()) {
      lines.push_back(text);
      continue;
    }
    QTextLayout layout(text, memo.font());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(width);
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      lines.push_back(text.mid(line.textStart(), line.textLength()));
    }
  }
  // The last block of a memo that ends in a line break is empty. Dropping it keeps it from
  // printing as a blank line.
  if (!lines.empty() && lines.back().isEmpty()) lines.pop_back();
  return lines;
}

QFont PrinterFont(const QFont& memoFont) {
  QFont font = memoFont;
  font.setFamily(QString::fromStdString(PrinterFontFamily(memoFont.family().toStdString())));
  // A font set in pixels has no point size, so the size is taken from the resolved font. Either
  // way the printout is 2 points larger.
  if (memoFont.pointSizeF() > 0) {
    font.setPointSizeF(memoFont.pointSizeF() + 2);
  } else {
    font.setPointSize(QFontInfo(memoFont).pointSize() + 2);
  }
  return font;
}

void PaintLines(QPaintDevice& device, const std::vector<QString>& lines, const QFont& font, const QColor& colour,
                const std::function<void()>& newPage) {
  QPainter painter;
  if (!painter.begin(&device)) throw std::runtime_error("The printer could not start the print job.");
  // Re-resolving the font for the device gives metrics at the printer's resolution.
  const QFont deviceFont(font, &device);
  painter.setFont(deviceFont);
  painter.setPen(colour);
  const QFontMetrics metrics(deviceFont, &device);
  std::map<char32_t, int> advances;
  // Each distinct character is measured once and its advance is cached in `advances`.
  const auto advance = [&](char32_t c) {
    auto [place, added] = advances.try_emplace(c, 0);
    if (added) place->second = metrics.horizontalAdvance(QString::fromUcs4(&c, 1));
    return place->second;
  };
  std::vector<std::u32string> text;
  text.reserve(lines.size());
  for (const QString& line : lines) {
    const QList<uint> codes = line.toUcs4();
    text.emplace_back(codes.begin(), codes.end());
  }
  const PrintLayout layout = LayOutPrint(
      text, {device.width(), device.height(), metrics.height(), metrics.averageCharWidth()}, advance);
  int page = 0;
  for (const PrintedRun& run : layout.runs) {
    // newPage runs once for each page boundary crossed before a run, including pages that hold
    // only empty lines.
    for (; page < run.page; ++page) newPage();
    // Layout y is the top of the line, while drawText takes the baseline, so the ascent is added.
    painter.drawText(run.x, run.y + metrics.ascent(), QString::fromStdU32String(run.text));
  }
  for (; page + 1 < layout.pages; ++page) newPage();  // pages of empty lines only
  painter.end();
}

void PrintMemo(const QPlainTextEdit& memo) {
  // The lines, font and colour are all taken from the memo before the print job starts.
  const std::vector<QString> lines = DisplayedLines(memo);
  const QFont font = PrinterFont(memo.font());
  const QColor colour = memo.palette().color(QPalette::Text);
  platform::CurrentUi().PrintOnDefaultPrinter("Journal entry", [&](QPagedPaintDevice& printer) {
    PaintLines(printer, lines, font, colour, [&printer] {
      if (!printer.newPage()) throw std::runtime_error("The printer could not begin a new page.");
    });
  });
}

}  // namespace journal
