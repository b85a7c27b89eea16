# The data archive quillon.bin, zipped at build time from the committed
# pictures. Members go in a fixed order with a fixed time stamp and mode, so
# every build makes the same bytes.
find_program(QUILLON_ZIP zip)
if(NOT QUILLON_ZIP)
  message(FATAL_ERROR "The zip tool is missing; run scripts/install-deps.sh")
endif()

set(archive_members "")
foreach(trigram RANGE 0 7)
  list(APPEND archive_members t${trigram}.bmp)
endforeach()
foreach(hexagram RANGE 1 64)
  list(APPEND archive_members ${hexagram}g.bmp)
endforeach()
list(APPEND archive_members splash.bmp)

set(archive_sources "")
set(archive_staged "")
set(archive_stage ${CMAKE_CURRENT_BINARY_DIR}/archive-stage)
foreach(member ${archive_members})
  list(APPEND archive_sources ${CMAKE_CURRENT_SOURCE_DIR}/archive/${member})
  list(APPEND archive_staged ${archive_stage}/${member})
endforeach()

set(QUILLON_DATA_ARCHIVE ${PROJECT_BINARY_DIR}/bin/quillon.bin)
add_custom_command(
  OUTPUT ${QUILLON_DATA_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${archive_stage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${archive_stage} ${PROJECT_BINARY_DIR}/bin
  COMMAND ${CMAKE_COMMAND} -E copy ${archive_sources} ${archive_stage}
  COMMAND chmod 0644 ${archive_staged}
  COMMAND ${CMAKE_COMMAND} -E env TZ=UTC touch -d "2000-01-01 00:00:00" ${archive_staged}
  # zip adds to an existing archive, so start from none.
  COMMAND ${CMAKE_COMMAND} -E rm -f ${QUILLON_DATA_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${QUILLON_ZIP} -X -j -q -9 ${QUILLON_DATA_ARCHIVE} ${archive_staged}
  DEPENDS ${archive_sources}
  COMMENT "Zipping the data archive quillon.bin"
  VERBATIM)
add_custom_target(quillon_data ALL DEPENDS ${QUILLON_DATA_ARCHIVE})
