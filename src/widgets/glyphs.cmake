# Button pictures and the programs' icons, compiled in as Qt resources under
# :/buttons/ and :/icons/.
file(GLOB glyph_files CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/resources/pictures/buttons/*.bmp
  ${PROJECT_SOURCE_DIR}/resources/pictures/icons/*.png)
add_library(widgets_glyphs STATIC
  ${CMAKE_CURRENT_LIST_DIR}/glyphs.h
  ${CMAKE_CURRENT_LIST_DIR}/glyphs.cpp)
target_include_directories(widgets_glyphs PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(widgets_glyphs PUBLIC Qt6::Widgets widgets_image bmp)
qt_add_resources(widgets_glyphs "button_glyphs"
  PREFIX "/"
  BASE ${PROJECT_SOURCE_DIR}/resources/pictures
  FILES ${glyph_files})
