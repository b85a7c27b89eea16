quillon_add_test(widgets_kit_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/kit_test.cpp
  LIBS widgets_kit Qt6::Test
  QT)
