# The help file quillon.hlp: a ZIP archive of the topics in resources/help
# ("<context>.htm") and its window list (windows.txt), zipped at build time
# beside the programs, members in sorted order.
include(${PROJECT_SOURCE_DIR}/cmake/ZipArchive.cmake)

set(help_source_dir ${PROJECT_SOURCE_DIR}/resources/help)
file(GLOB help_topics CONFIGURE_DEPENDS ${help_source_dir}/*.htm)
list(SORT help_topics)

set(QUILLON_HELP_FILE ${PROJECT_BINARY_DIR}/bin/quillon.hlp)
quillon_add_zip(quillon_help ${QUILLON_HELP_FILE} ${help_source_dir}/windows.txt ${help_topics})
