# Run by ctest for one test program (see qz_add_test_suites, whose generated
# file includes this one): lists the program's test suites, again only when the
# program has been rebuilt or that file changed, and adds one test per suite.
# A program not built (a build of a few targets) is one failing test, as
# gtest_discover_tests has it, so that a run of chosen tests still starts.
if(NOT EXISTS "${qz_suites_exe}")
  add_test("${qz_suites_prefix}_NOT_BUILT" "${qz_suites_prefix}_NOT_BUILT")
  return()
endif()
if(NOT EXISTS "${qz_suites_listed}" OR NOT "${qz_suites_listed}" IS_NEWER_THAN "${qz_suites_exe}"
   OR NOT "${qz_suites_listed}" IS_NEWER_THAN "${CMAKE_PARENT_LIST_FILE}")
  execute_process(COMMAND "${qz_suites_exe}" --gtest_list_tests
                  OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 120)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${qz_suites_exe} could not list its tests: ${result}")
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  set(launcher "")
  if(qz_suites_launcher)
    set(launcher "[==[${qz_suites_launcher}]==]")
  endif()
  set(tests "")
  foreach(line IN LISTS lines)
    # Suites stand at the start of a line ("Suite." or "Prefix/Suite/0."),
    # their tests below them, indented.
    if(line MATCHES "^([^ ]+)\\.")
      set(suite "${CMAKE_MATCH_1}")
      set(name "${qz_suites_prefix}:${suite}")
      string(APPEND tests
        "add_test([==[${name}]==] ${launcher} [==[${qz_suites_exe}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${qz_suites_dir}]==] "
        "ENVIRONMENT [==[${qz_suites_env}]==] LABELS [==[${qz_suites_labels}]==])\n")
    endif()
  endforeach()
  file(WRITE "${qz_suites_listed}" "${tests}")
endif()
include("${qz_suites_listed}")
