# The help viewer: the pure reading of jump macros, links and window lists,
# and the windows that show the topics of the help file.
add_library(help_macro STATIC help_macro.cpp)
target_include_directories(help_macro PUBLIC ${PROJECT_SOURCE_DIR}/src)

if(QUILLON_WITH_QT)
  add_library(help_viewer STATIC help_viewer.cpp help_viewer.h)
  set_target_properties(help_viewer PROPERTIES AUTOMOC ON)
  target_link_libraries(help_viewer PUBLIC help_macro platform_qt archive)
endif()
