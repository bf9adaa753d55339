# Every folder is one library of its own sources, with one test program made of
# tests/*.cpp and, when present, one benchmark program made of bench/*.cpp.
# Sources are globbed so that adding a class needs no build-file edit.

# qz_library(NAME LINKS <targets...>): the library qz_NAME from this folder's *.cpp.
function(qz_library name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A folder whose classes have not arrived yet still provides its target.
    add_library(qz_${name} INTERFACE)
    target_include_directories(qz_${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(qz_${name} INTERFACE ${ARG_LINKS})
    return()
  endif()
  add_library(qz_${name} STATIC ${sources})
  target_include_directories(qz_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(qz_${name} PUBLIC ${ARG_LINKS})
endfunction()

# qz_tests(NAME [ENV <VAR=value...>] [LABELS <labels...>] [LINKS <targets...>]):
# the test program NAME_tests from tests/*.cpp, linked with qz_NAME.
# Tests are listed when ctest runs, never at build time, so that programs which
# need a display build on machines without one.
function(qz_tests name)
  cmake_parse_arguments(ARG "" "" "ENV;LABELS;LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_include_directories(${name}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE qz_${name} ${ARG_LINKS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name}_tests PRIVATE
    QZ_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
    QZ_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(props ENVIRONMENT "${ARG_ENV}")
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  # Listing a sanitizer build's tests on a busy machine can take longer than
  # the default five seconds.
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES ${props})
endfunction()

# qz_bench(NAME [LINKS <targets...>]): the benchmark program NAME_bench from bench/*.cpp.
function(qz_bench name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp)
  if(NOT sources OR NOT QZ_BUILD_BENCH)
    return()
  endif()
  add_executable(${name}_bench ${sources})
  target_link_libraries(${name}_bench PRIVATE qz_${name} ${ARG_LINKS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
