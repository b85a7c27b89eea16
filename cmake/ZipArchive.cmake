# quillon_add_zip(TARGET OUTPUT FILE... ): zips the files, in the order given,
# into OUTPUT with Debian's zip tool, as part of every build. The members get
# a fixed time stamp and mode, so every build makes the same bytes.
#
# quillon_zip_directory_command(VARIABLE STAGE OUTPUT): sets VARIABLE to a
# command line that zips every file in the directory STAGE into OUTPUT,
# members sorted by name, with the same fixed time stamp and mode; for an
# archive whose members a build step makes, to be used in that step.
find_program(QUILLON_ZIP zip)
if(NOT QUILLON_ZIP)
  message(FATAL_ERROR "The zip tool is missing; run scripts/install-deps.sh")
endif()
set(QUILLON_ZIP_DIRECTORY_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/ZipDirectory.cmake)

function(quillon_add_zip target output)
  set(sources ${ARGN})
  set(stage ${CMAKE_CURRENT_BINARY_DIR}/${target}-stage)
  set(staged "")
  foreach(source ${sources})
    get_filename_component(member ${source} NAME)
    list(APPEND staged ${stage}/${member})
  endforeach()
  get_filename_component(output_dir ${output} DIRECTORY)
  get_filename_component(output_name ${output} NAME)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${stage} ${output_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${sources} ${stage}
    COMMAND chmod 0644 ${staged}
    COMMAND ${CMAKE_COMMAND} -E env TZ=UTC touch -d "2000-01-01 00:00:00" ${staged}
    # zip adds to an existing archive, so start from none.
    COMMAND ${CMAKE_COMMAND} -E rm -f ${output}
    COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${QUILLON_ZIP} -X -j -q -9 ${output} ${staged}
    DEPENDS ${sources}
    COMMENT "Zipping ${output_name}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()

function(quillon_zip_directory_command variable stage output)
  set(${variable} ${CMAKE_COMMAND} -DZIP=${QUILLON_ZIP} -DSTAGE=${stage} -DOUTPUT=${output}
      -P ${QUILLON_ZIP_DIRECTORY_SCRIPT} PARENT_SCOPE)
endfunction()
