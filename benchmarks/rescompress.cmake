# Throughput of the resource coders (LZH, RLE) against zlib.
find_package(benchmark REQUIRED)
find_package(ZLIB REQUIRED)
add_executable(rescompress_benchmark ${CMAKE_CURRENT_LIST_DIR}/rescompress_benchmark.cpp)
target_link_libraries(rescompress_benchmark PRIVATE rescompress benchmark::benchmark ZLIB::ZLIB)
