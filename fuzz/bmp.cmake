add_executable(fuzz_bmp ${CMAKE_CURRENT_LIST_DIR}/bmp_fuzz.cpp)
target_link_libraries(fuzz_bmp PRIVATE bmp)
target_link_options(fuzz_bmp PRIVATE -fsanitize=fuzzer)
# The fuzz runner looks for its targets in build-fuzz/fuzz/.
set_target_properties(fuzz_bmp PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
