# BMP decoding for the archive's pictures; the standard library only.
add_library(bmp STATIC ${CMAKE_CURRENT_LIST_DIR}/bmp_reader.cpp)
target_include_directories(bmp PUBLIC ${PROJECT_SOURCE_DIR}/src)
