// Finding a window's controls by object name, as the window names them.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>

namespace testing_support {

template <typename Control>
Control* Find(QWidget& window, const char* name) {
  auto* control = window.findChild<Control*>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}

}  // namespace testing_support
