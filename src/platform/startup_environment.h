// Start-up facts that only the window system knows.
#pragma once

#include "settings/startup.h"

namespace platform {

class QtStartupEnvironment final : public settings::StartupEnvironment {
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

// Settings files that cannot be rewritten safely are reported in a message
// box, once each, instead of on stderr.
void ReportSettingsEncodingFaults();

}  // namespace platform
