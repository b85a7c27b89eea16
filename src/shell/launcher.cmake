# The launcher, the about box and the program's start-up environment.
if(QUILLON_WITH_QT)
  add_library(launcher STATIC
    ${CMAKE_CURRENT_LIST_DIR}/menu.h ${CMAKE_CURRENT_LIST_DIR}/menu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fabout.h ${CMAKE_CURRENT_LIST_DIR}/fabout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_startup.h ${CMAKE_CURRENT_LIST_DIR}/qt_startup.cpp)
  set_target_properties(launcher PROPERTIES AUTOMOC ON)
  target_link_libraries(launcher PUBLIC
    reading_window shell_core platform_qt archive bmp widgets_image widgets_glyphs widgets_label widgets_kit)
endif()
