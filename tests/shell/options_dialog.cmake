if(QUILLON_WITH_QT)
  quillon_add_test(options_dialog_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/chngopts_test.cpp
    LIBS options_dialog Qt6::Test
    QT)
endif()
