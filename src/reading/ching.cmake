# The reading window.
if(QUILLON_WITH_QT)
  add_library(reading_window STATIC
    ${CMAKE_CURRENT_LIST_DIR}/ching.h
    ${CMAKE_CURRENT_LIST_DIR}/ching.cpp)
  set_target_properties(reading_window PROPERTIES AUTOMOC ON)
  target_link_libraries(reading_window PUBLIC
    reading_core reading_dialogs hexagram shell_core options_dialog platform_qt quillon_strings archive widgets_image widgets_click widgets_glyphs widgets_kit)
endif()
