# Cuts a 48 x 32 picture (one colour in its left 16 columns, 50 to the right)
# into tile files and checks what each holds, with and without the data-file
# header in front.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${result}): ${error}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

function(expect_output actual expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "expected:\n${expected}\ngot:\n${actual}")
  endif()
endfunction()

# 16 x 16 tiles: the left column is one colour (form 3, an 8-byte blob).
run(out ${QZTILES} cut ${PICTURE} ${WORK}/grid.dat --tile 16 16)
expect_output("${out}" "3 x 2 grid, 6 tiles written\n")
run(out ${QZTILES} list ${WORK}/grid.dat --grid 3 2)
string(REGEX REPLACE "([0-9]+) ([0-9]+) [0-9]+ [0-9]+ ([0-9]+)\n" "\\1,\\2:\\3;" cells "${out}")
expect_output("${cells}" "0,0:3;1,0:5;2,0:5;0,1:3;1,1:5;2,1:5;")
if(NOT out MATCHES "^0 0 32 8 3\n")
  message(FATAL_ERROR "the first blob is not right after the index:\n${out}")
endif()

# A background level: the picture at world pixel 1000, 500 touches four tiles.
run(out ${QZTILES} cut ${PICTURE} ${WORK}/BackTB1.raw --level 1 --origin 1000 500 --form rle --fill FFFFFF)
expect_output("${out}" "6 x 4 grid, 4 tiles written\n")
run(out ${QZPACK} container ${WORK}/BackTB1.raw ${WORK}/BackTB1.DAT)
run(out ${QZTILES} list ${WORK}/BackTB1.DAT --level 1 --header)
string(REGEX REPLACE "([0-9]+) ([0-9]+) [0-9]+ [0-9]+ ([0-9]+)\n" "\\1,\\2:\\3;" cells "${out}")
expect_output("${cells}" "1,0:9;2,0:9;1,1:9;2,1:9;")

# Without its header the installed file is not a tile file of installed data.
execute_process(COMMAND ${QZTILES} list ${WORK}/BackTB1.raw --level 1 --header RESULT_VARIABLE result
                OUTPUT_QUIET ERROR_QUIET)
if(result EQUAL 0)
  message(FATAL_ERROR "a file without the data-file header listed as installed data")
endif()
# Form 4 is read but never written.
execute_process(COMMAND ${QZTILES} cut ${PICTURE} ${WORK}/bad.dat --tile 48 32 --form 4 RESULT_VARIABLE result
                OUTPUT_QUIET ERROR_QUIET)
if(result EQUAL 0 OR EXISTS ${WORK}/bad.dat)
  message(FATAL_ERROR "a tile file was written in form 4")
endif()
file(REMOVE_RECURSE ${WORK})
