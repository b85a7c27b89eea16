quillon_add_test(reading_dialogs_logic_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/reading_dialogs_logic_test.cpp
  LIBS reading_dialogs_logic quillon_strings)
if(QUILLON_WITH_QT)
  quillon_add_test(reading_dialogs_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/reading_dialogs_test.cpp
    LIBS reading_dialogs Qt6::Test
    QT)
  # The dialogs opened from the reading window itself.
  quillon_add_test(reading_dialogs_hookup_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/reading_dialogs_hookup_test.cpp
    LIBS reading_window Qt6::Test
    QT)
endif()
