quillon_add_test(transparent_bitmap_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/transparent_bitmap_test.cpp
  LIBS widgets_image Qt6::Test
  QT)
