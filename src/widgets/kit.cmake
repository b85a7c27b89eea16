# Small controls of the kit: the edit with an ellipsis button, the check box
# with a wrapping caption, and buttons that Enter presses.
add_library(widgets_kit STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ellipsis_edit.h
  ${CMAKE_CURRENT_LIST_DIR}/ellipsis_edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/enter_key.h
  ${CMAKE_CURRENT_LIST_DIR}/enter_key.cpp
  ${CMAKE_CURRENT_LIST_DIR}/multiline_checkbox.h
  ${CMAKE_CURRENT_LIST_DIR}/multiline_checkbox.cpp)
set_target_properties(widgets_kit PROPERTIES AUTOMOC ON)
target_include_directories(widgets_kit PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(widgets_kit PUBLIC Qt6::Widgets)
