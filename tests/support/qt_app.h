// One application object for a window-test program. It lives from before the
// first test to after the last: destroying it at program exit, after Qt's own
// globals are gone, would crash.
#pragma once

#include <gtest/gtest.h>

#include "platform/application.h"

namespace testing_support {

class QtApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "window-tests";
    static char* argv[] = {name, nullptr};
    app_ = new platform::Application(argc, argv);
  }
  void TearDown() override {
    delete app_;
    app_ = nullptr;
  }

 private:
  platform::Application* app_ = nullptr;
};

inline const ::testing::Environment* const kQtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

// For fixtures that want to be sure: the environment has made the application.
inline void EnsureApplication() { Q_ASSERT(QApplication::instance() != nullptr); }

}  // namespace testing_support
