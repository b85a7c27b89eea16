# Script, run at build time:
#   cmake -DZIP=<zip tool> -DSTAGE=<directory> -DOUTPUT=<archive> -P ZipDirectory.cmake
# Zips every file directly inside STAGE into OUTPUT, members sorted by name,
# each with the fixed time stamp and mode that quillon_add_zip gives its
# members, so the same files always make the same bytes. For archives whose
# members are known only once the build has made them.
foreach(variable ZIP STAGE OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "ZipDirectory.cmake: ${variable} is not set")
  endif()
endforeach()

file(GLOB members LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
list(SORT members)
if(NOT members)
  message(FATAL_ERROR "ZipDirectory.cmake: ${STAGE} holds no files to zip")
endif()

foreach(member ${members})
  file(CHMOD ${STAGE}/${member} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()

set(ENV{TZ} UTC)
execute_process(COMMAND touch -d "2000-01-01 00:00:00" ${members}
                WORKING_DIRECTORY ${STAGE} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ZipDirectory.cmake: cannot set the time stamps in ${STAGE}")
endif()

# zip adds to an existing archive, so start from none.
file(REMOVE ${OUTPUT})
get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
execute_process(COMMAND ${ZIP} -X -q -9 ${OUTPUT} ${members}
                WORKING_DIRECTORY ${STAGE} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "ZipDirectory.cmake: zipping ${STAGE} into ${OUTPUT} failed")
endif()
