# The help file quillon.hlp: a ZIP archive of the topics in resources/help
# ("<context>.htm"), its window list (windows.txt) and the hexagram and line
# topics that tools/help-topics writes from resources/help/hexagrams/NN.txt,
# zipped at build time beside the programs, members in sorted order.
#
# Everything is gathered in a stage directory made afresh on each run: the
# hand-written topics first, then the generated ones (the tool refuses to
# overwrite a topic, so a clash of numbers stops the build). The stage is then
# zipped whole, so the list of generated topics is never written down here.
include(${PROJECT_SOURCE_DIR}/cmake/ZipArchive.cmake)

set(help_source_dir ${PROJECT_SOURCE_DIR}/resources/help)
file(GLOB help_topics CONFIGURE_DEPENDS ${help_source_dir}/*.htm)
list(SORT help_topics)
# The texts found; help-topics itself reports any that are missing.
file(GLOB help_hexagram_texts CONFIGURE_DEPENDS ${help_source_dir}/hexagrams/*.txt)
list(SORT help_hexagram_texts)

set(QUILLON_HELP_FILE ${PROJECT_BINARY_DIR}/bin/quillon.hlp)
set(help_stage ${CMAKE_CURRENT_BINARY_DIR}/quillon_help-stage)
quillon_zip_directory_command(zip_help_stage ${help_stage} ${QUILLON_HELP_FILE})
add_custom_command(
  OUTPUT ${QUILLON_HELP_FILE}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${help_stage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${help_stage}
  COMMAND ${CMAKE_COMMAND} -E copy ${help_source_dir}/windows.txt ${help_topics} ${help_stage}
  COMMAND help-topics ${help_source_dir}/hexagrams ${help_stage}
  COMMAND ${zip_help_stage}
  DEPENDS help-topics ${help_source_dir}/windows.txt ${help_topics} ${help_hexagram_texts}
          ${QUILLON_ZIP_DIRECTORY_SCRIPT}
  COMMENT "Writing the hexagram topics and zipping quillon.hlp"
  VERBATIM)
add_custom_target(quillon_help ALL DEPENDS ${QUILLON_HELP_FILE})
