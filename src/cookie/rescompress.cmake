# Compressed resource items: the container, RLE and LZH (standard library only).
add_library(rescompress STATIC
  ${CMAKE_CURRENT_LIST_DIR}/res_compress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lzh_huffman.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lzh_decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lzh_encoder.cpp)
target_include_directories(rescompress PUBLIC ${PROJECT_SOURCE_DIR}/src)

# Items compiled into a program and the loaders that expand them.
add_library(compressed_resources STATIC ${CMAKE_CURRENT_LIST_DIR}/compressed_resources.cpp)
target_link_libraries(compressed_resources PUBLIC rescompress bmp)

# Build-time tool: turns resource files into a C++ table of compressed items.
add_executable(make-resources ${PROJECT_SOURCE_DIR}/tools/make-resources/main.cpp)
target_link_libraries(make-resources PRIVATE rescompress)

# add_compressed_resources(TARGET FUNCTION [TYPE NAME FILE]...)
# A static library whose header <TARGET.h> declares FUNCTION(), the module
# holding the given files compressed at build time.
function(add_compressed_resources target function)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}/${target}.cpp)
  set(files "")
  set(args ${ARGN})
  list(LENGTH args count)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE 2 ${last} 3)
      list(GET args ${i} file)
      list(APPEND files ${file})
    endforeach()
  endif()
  add_custom_command(
    OUTPUT ${output} ${CMAKE_CURRENT_BINARY_DIR}/${target}/${target}.h
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/${target}
    COMMAND make-resources ${output} ${function} ${args}
    DEPENDS make-resources ${files}
    COMMENT "Compressing resources of ${target}"
    VERBATIM)
  add_library(${target} STATIC ${output})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${target})
  target_link_libraries(${target} PUBLIC compressed_resources)
endfunction()
