# Start-up to the launcher, and a full cast with its refresh, on the offscreen platform.
if(QUILLON_WITH_QT)
  find_package(benchmark REQUIRED)
  add_executable(windows_benchmark ${CMAKE_CURRENT_LIST_DIR}/windows_benchmark.cpp)
  set_target_properties(windows_benchmark PROPERTIES AUTOMOC ON)
  target_link_libraries(windows_benchmark PRIVATE launcher reading_window platform_qt benchmark::benchmark)
  add_dependencies(windows_benchmark quillon_data)
endif()
