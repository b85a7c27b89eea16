# Fuzz targets of the ZIP reader: one per decoder, one for whole archives.
# Seeds in fuzz/seeds/zip_*: the archives of tests/archive/fixtures and the
# raw member data cut out of them (first 6000 bytes), behind the two bytes
# the decoder targets read first.
foreach(target zip_shrink zip_reduce zip_implode zip_inflate zip_member)
  add_executable(fuzz_${target} ${CMAKE_CURRENT_LIST_DIR}/${target}_fuzzer.cpp)
  target_link_libraries(fuzz_${target} PRIVATE archive)
  target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
  # scripts/fuzz.sh runs the targets from this directory.
  set_target_properties(fuzz_${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endforeach()
