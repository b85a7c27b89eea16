# The options dialog.
if(QUILLON_WITH_QT)
  add_library(options_dialog STATIC
    ${CMAKE_CURRENT_LIST_DIR}/chngopts.h
    ${CMAKE_CURRENT_LIST_DIR}/chngopts.cpp)
  set_target_properties(options_dialog PROPERTIES AUTOMOC ON)
  target_link_libraries(options_dialog PUBLIC
    platform_qt shell_core reading_core quillon_strings widgets_kit)
endif()
