# Every committed picture read back through the BMP reader, and the built
# data archive read back through the ZIP reader.
if(TARGET bmp AND TARGET archive AND TARGET quillon_data)
  quillon_add_test(pictures_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/pictures_test.cpp
    LIBS bmp archive hexagram)
  add_dependencies(pictures_tests quillon_data)
endif()
