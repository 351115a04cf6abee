# kubrane_add_test(NAME <name> LABEL <folder> SOURCES ... LIBS ... [ARGS ...] [RENDERS])
# One test executable (QtTest, or a plain program that fails with a non-zero status),
# registered with CTest under its folder's label and run with ARGS.
# RENDERS marks tests that open a GL context: Mesa's driver leaks at exit with
# unnamed frames, so leak detection is off for those tests only. Third-party leaks are
# suppressed by cmake/lsan.supp, which a sanitizer build puts in every executable.
function(kubrane_add_test)
  cmake_parse_arguments(ARG "RENDERS" "NAME;LABEL" "SOURCES;LIBS;ARGS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE Qt6::Test ${ARG_LIBS})
  # Helpers shared by several tests (tests/support).
  target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME} ${ARG_ARGS})
  set(env "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  if(ARG_RENDERS)
    list(APPEND env "ASAN_OPTIONS=detect_leaks=0")
  endif()
  set_tests_properties(${ARG_NAME} PROPERTIES LABELS ${ARG_LABEL} ENVIRONMENT "${env}")
endfunction()
