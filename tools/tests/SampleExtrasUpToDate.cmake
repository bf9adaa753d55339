# Writes the icon package and the sample aircraft afresh and compares them
# with the ones committed in data/, so a changed drawing cannot leave them stale.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${QZSAMPLE} ${WORK} RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "qzsample failed (${result}): ${error}")
endif()

file(GLOB_RECURSE written RELATIVE ${WORK} ${WORK}/*)
if(NOT written)
  message(FATAL_ERROR "qzsample wrote nothing")
endif()
foreach(name IN LISTS written)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${name} ${DATA}/${name} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "data/${name} is not what qzsample writes: build the target sample_extras")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
