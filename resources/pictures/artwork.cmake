# The picture generator: drawn by hand when the artwork changes, its output
# committed. Not part of the normal build.
option(QUILLON_ARTWORK "Build the picture generator (needs Qt 6 and fonts-noto-cjk)" OFF)

if(QUILLON_ARTWORK)
  if(NOT QUILLON_WITH_QT)
    message(FATAL_ERROR "QUILLON_ARTWORK needs QUILLON_WITH_QT")
  endif()
  set(artwork_dir ${PROJECT_SOURCE_DIR}/tools/artwork)
  add_executable(artwork
    ${artwork_dir}/main.cpp
    ${artwork_dir}/bmp_writer.cpp
    ${artwork_dir}/canvas.cpp
    ${artwork_dir}/figures.cpp
    ${artwork_dir}/archive_pictures.cpp
    ${artwork_dir}/icons.cpp
    ${artwork_dir}/buttons.cpp
    ${artwork_dir}/cookie_bitmaps.cpp
    ${artwork_dir}/readme.cpp)
  target_link_libraries(artwork PRIVATE hexagram Qt6::Gui)
endif()
