# The picture control with a transparent key colour.
add_library(widgets_image STATIC
  ${CMAKE_CURRENT_LIST_DIR}/transparent_bitmap.h
  ${CMAKE_CURRENT_LIST_DIR}/transparent_bitmap.cpp)
target_include_directories(widgets_image PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(widgets_image PUBLIC Qt6::Widgets bmp)
