if(QUILLON_WITH_QT)
  quillon_add_test(launcher_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/launcher_test.cpp
    LIBS launcher Qt6::Test
    QT)
  add_dependencies(launcher_tests quillon_data)
endif()
