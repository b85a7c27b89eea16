# The transparent click area.
add_library(widgets_click STATIC
  ${CMAKE_CURRENT_LIST_DIR}/click_area.h
  ${CMAKE_CURRENT_LIST_DIR}/click_area.cpp)
target_include_directories(widgets_click PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(widgets_click PUBLIC Qt6::Widgets)
