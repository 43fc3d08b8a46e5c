# Runs one lesson tool script and compares what it prints with the expected
# output. Arguments: TOOL, LESSON, SCRIPT, EXPECTED, and optionally ARGS and
# ACTUAL (where a differing output is written; by default
# script-output/NAME.actual below the folder the test runs in, which ctest
# makes the build folder, never the source tree).
separate_arguments(extra UNIX_COMMAND "${ARGS}")
execute_process(
  COMMAND "${TOOL}" run "${LESSON}" ${extra} "${SCRIPT}"
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the run ended with status ${status}:\n${errors}")
endif()
# Paths of the lesson folder print as LESSON, wherever the sources are.
string(REPLACE "${LESSON}" "LESSON" output "${output}")
file(READ "${EXPECTED}" expected)
if(NOT output STREQUAL expected)
  if(NOT ACTUAL)
    get_filename_component(name "${SCRIPT}" NAME_WE)
    set(ACTUAL "${CMAKE_CURRENT_BINARY_DIR}/script-output/${name}.actual")
  endif()
  file(WRITE "${ACTUAL}" "${output}")
  # The lines that differ, as diff shows them (a machine without diff shows
  # the whole output), printed as they are, before the failure.
  find_program(DIFF diff)
  if(DIFF)
    execute_process(COMMAND "${DIFF}" -u "${EXPECTED}" "${ACTUAL}" OUTPUT_VARIABLE differences)
  else()
    set(differences "${output}")
  endif()
  message("${differences}")
  message(FATAL_ERROR "the output differs from ${EXPECTED} in the lines above; the whole output is in ${ACTUAL}")
endif()
