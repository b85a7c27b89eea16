quillon_add_test(help_macro_tests SOURCES help_macro_test.cpp LIBS help_macro)

# Checks the help file the build makes.
quillon_add_test(help_topics_tests SOURCES help_topics_test.cpp LIBS help_macro archive reading_core)
add_dependencies(help_topics_tests quillon_help)

if(QUILLON_WITH_QT)
  find_program(QUILLON_ZIP zip)
  quillon_add_test(help_viewer_tests SOURCES help_viewer_test.cpp LIBS help_viewer Qt6::Test QT)
  target_compile_definitions(help_viewer_tests PRIVATE QUILLON_ZIP_PROGRAM="${QUILLON_ZIP}")
endif()
