# The ZIP archive reader: directory, member selection and the decoders of
# methods 0, 1, 2..5, 6 and 8. Standard library only.
add_library(archive STATIC
  ${CMAKE_CURRENT_LIST_DIR}/crc32.cpp
  ${CMAKE_CURRENT_LIST_DIR}/inflate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zip_decoder_io.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zip_explode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zip_huffman.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zip_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zip_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zip_stream.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zip_unreduce.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zip_unshrink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zip_wildcard.cpp)
target_include_directories(archive PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(archive PUBLIC platform_core)
