// The real window system behind the Ui seam.
#pragma once

#include "platform/ui.h"

namespace platform {

class QtUi final : public Ui {
 public:
  QtUi() = default;
  // A clock other than the system's, for reproducible casts.
  explicit QtUi(const Clock& clock) : clockOverride_(&clock) {}

  MessageResult ShowMessage(QWidget* parent, const QString& title, const QString& text, MessageIcon icon,
                            MessageButtons buttons) override;
  std::optional<QString> GetOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                         const QString& filter) override;
  std::optional<QString> GetSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                         const QString& filter) override;
  std::optional<QFont> GetFont(QWidget* parent, const QFont& initial) override;
  std::optional<QString> GetText(QWidget* parent, const QString& title, const QString& label,
                                 const QString& initial) override;
  int RunModal(QDialog& dialog) override;
  void SetClipboardText(const QString& text) override;
  QString ClipboardText() override;
  bool StartProgram(const QString& program, const QString& argument) override;
  bool OpenDocument(const QString& pathOrAddress) override;
  // The Exec line of the desktop entry that opens http addresses.
  QString BrowserCommand() override;
  void PrintOnDefaultPrinter(const QString& jobName,
                             const std::function<void(QPagedPaintDevice& printer)>& paint) override;
  ScreenMetrics Screen() override;
  const Clock& TheClock() override { return clockOverride_ != nullptr ? *clockOverride_ : clock_; }

  // The help window that shows help macros; set once the program has one.
  void SetHelpViewer(help::HelpViewer* viewer) { helpViewer_ = viewer; }
  help::HelpViewer& Help() override;

 private:
  SystemClock clock_;
  const Clock* clockOverride_ = nullptr;
  help::HelpViewer* helpViewer_ = nullptr;
};

}  // namespace platform
