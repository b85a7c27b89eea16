// Start-up facts that only the window system knows.
#pragma once

#include "archive/zip_reader.h"
#include "shell/startup.h"

namespace shell {

class QtStartupEnvironment final : public StartupEnvironment {
 public:
  std::string ProgramPath() const override;
  std::string ShortDateText() const override;
  int LogicalDpiX() const override;
  bool AskYesNoWarning(const std::string& title, const std::string& text) override;
  void ConfigureHints(bool enabled, int delayMs, int visibleMs) override;
  // The clickable areas use the platform's pointing hand; nothing to register.
  void RegisterHandCursor() override {}
  std::string UserConfigDir() const override;
  std::string UserDataDir() const override;
};

// The archive reader's messages, busy pointer and pauses for the event loop.
// The pauses repaint but take no user input, so no command can start in the
// middle of another one's archive read.
class QtReaderEvents final : public archive::ReaderEvents {
 public:
  void ProcessPendingEvents() override;
  void ShowMessage(const std::string& caption, const std::string& text) override;
  void SetBusyCursor(bool busy) override;
};

}  // namespace shell
