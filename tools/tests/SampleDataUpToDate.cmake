# Imports the data set afresh and compares every file with the one committed
# in data/, so a changed source or importer cannot leave it stale.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${QZDATA} import ${SOURCES} ${DESCRIPTION} ${WORK} RESULT_VARIABLE result
                OUTPUT_QUIET ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "qzdata failed (${result}): ${error}")
endif()

file(GLOB_RECURSE written RELATIVE ${WORK} ${WORK}/*)
if(NOT written)
  message(FATAL_ERROR "qzdata wrote nothing")
endif()
foreach(name IN LISTS written)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${name} ${DATA}/${name} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "data/${name} is not what tools/sources gives: build the target sample_data")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
