# The help file quillon.hlp: a ZIP archive of the topics in resources/help
# ("<context>.htm") and its window list (windows.txt), zipped at build time
# beside the programs. Members go in sorted order with a fixed time stamp and
# mode, so every build makes the same bytes.
find_program(QUILLON_ZIP zip)
if(NOT QUILLON_ZIP)
  message(FATAL_ERROR "The zip tool is missing; run scripts/install-deps.sh")
endif()

set(help_source_dir ${PROJECT_SOURCE_DIR}/resources/help)
file(GLOB help_topics CONFIGURE_DEPENDS ${help_source_dir}/*.htm)
list(SORT help_topics)
set(help_sources ${help_source_dir}/windows.txt ${help_topics})

set(help_stage ${CMAKE_CURRENT_BINARY_DIR}/help-stage)
set(help_staged "")
foreach(source ${help_sources})
  get_filename_component(member ${source} NAME)
  list(APPEND help_staged ${help_stage}/${member})
endforeach()

set(QUILLON_HELP_FILE ${PROJECT_BINARY_DIR}/bin/quillon.hlp)
add_custom_command(
  OUTPUT ${QUILLON_HELP_FILE}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${help_stage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${help_stage} ${PROJECT_BINARY_DIR}/bin
  COMMAND ${CMAKE_COMMAND} -E copy ${help_sources} ${help_stage}
  COMMAND chmod 0644 ${help_staged}
  COMMAND ${CMAKE_COMMAND} -E env TZ=UTC touch -d "2000-01-01 00:00:00" ${help_staged}
  # zip adds to an existing archive, so start from none.
  COMMAND ${CMAKE_COMMAND} -E rm -f ${QUILLON_HELP_FILE}
  COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${QUILLON_ZIP} -X -j -q -9 ${QUILLON_HELP_FILE} ${help_staged}
  DEPENDS ${help_sources}
  COMMENT "Zipping the help file quillon.hlp"
  VERBATIM)
add_custom_target(quillon_help ALL DEPENDS ${QUILLON_HELP_FILE})
