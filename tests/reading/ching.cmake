if(QUILLON_WITH_QT)
  quillon_add_test(reading_window_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ching_test.cpp
    LIBS reading_window Qt6::Test
    QT)
  add_dependencies(reading_window_tests quillon_data)
endif()
