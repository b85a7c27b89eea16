# Our inflate against zlib's on the same raw deflate streams, and the
# reading window's archive fetches (LoadArchiveMember on a 73-member archive).
find_package(benchmark REQUIRED)
find_package(ZLIB REQUIRED)
add_executable(inflate_benchmark ${CMAKE_CURRENT_LIST_DIR}/inflate_benchmark.cpp)
target_link_libraries(inflate_benchmark PRIVATE archive benchmark::benchmark ZLIB::ZLIB)
