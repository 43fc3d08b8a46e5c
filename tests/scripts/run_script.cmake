# Runs one lesson tool script and compares what it prints with the expected
# output. Arguments: TOOL, LESSON, SCRIPT, EXPECTED, and optionally ARGS.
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
  file(WRITE "${SCRIPT}.actual" "${output}")
  message(FATAL_ERROR "the output differs from ${EXPECTED}; it is in ${SCRIPT}.actual:\n${output}")
endif()
