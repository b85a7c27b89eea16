quillon_add_test(bmp_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bmp_reader_test.cpp
  LIBS bmp)
