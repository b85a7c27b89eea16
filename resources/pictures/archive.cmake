# The data archive quillon.bin, zipped at build time from the committed
# pictures: the trigrams, the pictograms, then the splash picture.
include(${PROJECT_SOURCE_DIR}/cmake/ZipArchive.cmake)

set(archive_sources "")
foreach(trigram RANGE 0 7)
  list(APPEND archive_sources ${CMAKE_CURRENT_SOURCE_DIR}/archive/t${trigram}.bmp)
endforeach()
foreach(hexagram RANGE 1 64)
  list(APPEND archive_sources ${CMAKE_CURRENT_SOURCE_DIR}/archive/${hexagram}g.bmp)
endforeach()
list(APPEND archive_sources ${CMAKE_CURRENT_SOURCE_DIR}/archive/splash.bmp)

set(QUILLON_DATA_ARCHIVE ${PROJECT_BINARY_DIR}/bin/quillon.bin)
quillon_add_zip(quillon_data ${QUILLON_DATA_ARCHIVE} ${archive_sources})
