quillon_add_test(zip_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/zip_reader_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zip_decoder_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zip_test_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zip_test_encoders.cpp
  LIBS archive)
