# A small module of compressed items, made by make-resources from test data.
set(rescompress_test_data ${CMAKE_CURRENT_SOURCE_DIR}/data)
add_compressed_resources(test_resources TestResources
  CMPBMP TINY ${rescompress_test_data}/tiny.bmp
  CMPRCD 7 ${rescompress_test_data}/note.txt
  CMPBMP NOTBMP ${rescompress_test_data}/note.txt)

quillon_add_test(rescompress_tests
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/res_compress_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/lzh_reference_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/compressed_resources_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/compress_command_test.cpp
  LIBS rescompress compressed_resources test_resources nougat_resources)
add_dependencies(rescompress_tests quillon-tool)
