# The project's shared build functions: zipping data files, embedding string
# tables, compressing resources and adding a test program.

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

# add_string_table(TARGET FUNCTION FILE...): a library whose header
# resources/strings/TARGET.h declares FUNCTION(), the string table of the
# given "id<TAB>text" files, compiled in.
function(add_string_table target function)
  set(sources ${ARGN})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND embed-strings ${output} ${function} ${sources}
    DEPENDS embed-strings ${sources}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    COMMENT "Embedding string table ${target}")
  add_library(${target} STATIC ${output} ${PROJECT_SOURCE_DIR}/resources/strings/${target}.h)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/resources/strings ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC hexagram)
endfunction()

# add_compressed_resources(TARGET FUNCTION [TYPE NAME FILE]...)
# A static library whose header <TARGET.h> declares FUNCTION(), the module
# holding the given files compressed at build time.
function(add_compressed_resources target function)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}/${target}.cpp)
  set(files "")
  set(args ${ARGN})
  list(LENGTH args count)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE 2 ${last} 3)
      list(GET args ${i} file)
      list(APPEND files ${file})
    endforeach()
  endif()
  add_custom_command(
    OUTPUT ${output} ${CMAKE_CURRENT_BINARY_DIR}/${target}/${target}.h
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/${target}
    COMMAND make-resources ${output} ${function} ${args}
    DEPENDS make-resources ${files}
    COMMENT "Compressing resources of ${target}"
    VERBATIM)
  add_library(${target} STATIC ${output})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${target})
  target_link_libraries(${target} PUBLIC cookie)
endfunction()

# quillon_add_test(NAME SOURCES... LIBS libs... [QT])
# One test program per module; QT programs run on the offscreen platform.
function(quillon_add_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    QUILLON_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QUILLON_BINARY_DIR="${PROJECT_BINARY_DIR}")
  set(env "")
  if(ARG_QT)
    set(env "QT_QPA_PLATFORM=offscreen")
    target_link_libraries(${name} PRIVATE platform_qt)  # the application object of support/qt_app.h
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${env}")
endfunction()
