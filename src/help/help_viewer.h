// The help viewer as the program sees it: a help file, a macro to run in it
// and the window that asked. Whatever shows the topic reports its own errors.
#pragma once

#include <string>

namespace help {

enum class HelpParent { MainWindow, ReadingWindow };

class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  virtual void RunMacro(HelpParent parent, const std::string& helpFile, const std::string& macro) = 0;
};

}  // namespace help
