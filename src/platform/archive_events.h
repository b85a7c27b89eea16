// The archive reader's messages, busy pointer and pauses, on the window system.
#pragma once

#include "archive/reader.h"

namespace platform {

// The pauses repaint but take no user input, so no command can start in the
// middle of another one's archive read.
class QtReaderEvents final : public archive::ReaderEvents {
 public:
  void ProcessPendingEvents() override;
  void ShowMessage(const std::string& caption, const std::string& text) override;
  void SetBusyCursor(bool busy) override;
};

}  // namespace platform
