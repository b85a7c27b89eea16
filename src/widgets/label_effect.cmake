# The raised-lettering label.
add_library(widgets_label STATIC
  ${CMAKE_CURRENT_LIST_DIR}/label_effect.h
  ${CMAKE_CURRENT_LIST_DIR}/label_effect.cpp)
target_include_directories(widgets_label PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(widgets_label PUBLIC Qt6::Widgets)
