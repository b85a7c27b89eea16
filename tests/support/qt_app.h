// One application object for a window-test program, created on first use.
#pragma once

#include "platform/application.h"

namespace testing_support {

inline platform::Application& EnsureApplication() {
  static int argc = 1;
  static char name[] = "window-tests";
  static char* argv[] = {name, nullptr};
  static platform::Application app(argc, argv);
  return app;
}

}  // namespace testing_support
