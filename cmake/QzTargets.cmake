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

# qz_paths(TARGET <Accessor> <folder> [<Accessor> <folder>...]): defines the
# named accessors of cmake/paths/QzPaths.h (qz::SourceDir(), ...) for TARGET
# in one source generated for it alone. Absolute paths never reach a compile
# line: the compiler cache rewrites the paths of a command line relative to
# the checkout, never a macro's value, so a -D path made every source of the
# program miss the cache in a fresh clone.
function(qz_paths target)
  set(body "#include \"QzPaths.h\"\n")
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs accessor folder)
    string(APPEND body "const char* qz::${accessor}() { return R\"(${folder})\"; }\n")
  endwhile()
  set(generated "${CMAKE_CURRENT_BINARY_DIR}/${target}_paths.cpp")
  file(GENERATE OUTPUT "${generated}" CONTENT "${body}")
  target_sources(${target} PRIVATE "${generated}")
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/paths)
endfunction()

# qz_tests(NAME [BY_SUITE] [ENV <VAR=value...>] [LABELS <labels...>] [LINKS <targets...>]
#          [PATHS <Accessor> <folder>...]):
# the test program NAME_tests from tests/*.cpp, linked with qz_NAME. Its
# sources find the checkout with qz::SourceDir() and their folder's
# tests/data with qz::TestDataDir(); PATHS adds more (see qz_paths).
# BY_SUITE: one process runs each test suite in every build, not only under
# the sanitizers (QZ_TESTS_BY_SUITE), for a program that takes seconds to
# start (the web engine's): its tests are then named NAME_tests:Suite.
# Tests are listed when ctest runs, never at build time, so that programs which
# need a display build on machines without one.
function(qz_tests name)
  cmake_parse_arguments(ARG "BY_SUITE" "" "ENV;LABELS;LINKS;PATHS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  # Qt's test library gives its users their absolute folders for QFINDTESTDATA,
  # which no test here uses; on the compile line they too would keep a fresh
  # clone from sharing the cache.
  if(TARGET Qt6::Test)
    set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
  endif()
  target_include_directories(${name}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE qz_${name} ${ARG_LINKS} GTest::gtest GTest::gtest_main)
  qz_paths(${name}_tests SourceDir "${PROJECT_SOURCE_DIR}" TestDataDir "${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
    ${ARG_PATHS})
  set(props ENVIRONMENT "${ARG_ENV}")
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  if(QZ_TESTS_BY_SUITE OR ARG_BY_SUITE)
    qz_add_test_suites(${name}_tests "${ARG_ENV}" "${ARG_LABELS}")
  else()
    # Listing a sanitizer build's tests on a busy machine can take longer than
    # the default five seconds.
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES ${props})
  endif()
endfunction()

# qz_add_test_suites(TARGET ENV LABELS): one test per test suite of TARGET,
# named TARGET:Suite. Under the sanitizers a big test program takes a second
# or more just to start, so one process per test would spend most of the run
# starting programs. Like gtest_discover_tests, the suites are listed when
# ctest runs (by QzTestSuites.cmake). Under the leak checker each runs through
# scripts/sanitizer/leak-check-retry.sh, which takes a crash of the checker
# itself for no result.
function(qz_add_test_suites target env labels)
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites")
  set(launcher "")
  if(QZ_SANITIZE MATCHES "address")
    set(launcher "${PROJECT_SOURCE_DIR}/scripts/sanitizer/leak-check-retry.sh")
  endif()
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT "\
set(qz_suites_exe [==[$<TARGET_FILE:${target}>]==])
set(qz_suites_launcher [==[${launcher}]==])
set(qz_suites_prefix [==[${target}]==])
set(qz_suites_listed [==[${base}.cmake]==])
set(qz_suites_dir [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(qz_suites_env [==[${env}]==])
set(qz_suites_labels [==[${labels}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/QzTestSuites.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()

# qz_bench(NAME [LINKS <targets...>] [PATHS <Accessor> <folder>...]): the
# benchmark program NAME_bench from bench/*.cpp, with the same paths as the
# folder's tests.
function(qz_bench name)
  cmake_parse_arguments(ARG "" "" "LINKS;PATHS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp)
  if(NOT sources OR NOT QZ_BUILD_BENCH)
    return()
  endif()
  add_executable(${name}_bench ${sources})
  target_link_libraries(${name}_bench PRIVATE qz_${name} ${ARG_LINKS} benchmark::benchmark benchmark::benchmark_main)
  qz_paths(${name}_bench SourceDir "${PROJECT_SOURCE_DIR}" TestDataDir "${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
    ${ARG_PATHS})
endfunction()
