# Expansion of arbitrary bytes, and round trips of the two compressors.
foreach(target expand compress)
  add_executable(fuzz_${target} ${CMAKE_CURRENT_LIST_DIR}/${target}_fuzzer.cpp)
  target_link_libraries(fuzz_${target} PRIVATE rescompress)
  target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
  # The fuzz runner looks for its targets in build-fuzz/fuzz/.
  set_target_properties(fuzz_${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endforeach()
