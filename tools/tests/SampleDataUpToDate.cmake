# Writes a part of the sample data set afresh and compares every file with
# the one committed in data/, so a changed source or writer cannot leave it
# stale. WRITE is the writer's command line without its output folder
# (the import of the data set by default); TARGET the build target that rewrites it.
if(NOT WRITE)
  set(WRITE ${QZDATA} import ${SOURCES} ${DESCRIPTION})
endif()
if(NOT TARGET)
  set(TARGET sample_data)
endif()
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${WRITE} ${WORK} RESULT_VARIABLE result
                OUTPUT_QUIET ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${WRITE} failed (${result}): ${error}")
endif()

file(GLOB_RECURSE written RELATIVE ${WORK} ${WORK}/*)
if(NOT written)
  message(FATAL_ERROR "${WRITE} wrote nothing")
endif()
foreach(name IN LISTS written)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${name} ${DATA}/${name} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "data/${name} is not what its writer gives: build the target ${TARGET}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
