# ozzle-levels check on a level set: it must load and print no warning.
execute_process(
  COMMAND ${PROGRAM} check ${LEVELS}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE stderr
  RESULT_VARIABLE exit_code)
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "ozzle-levels check failed (${exit_code}): ${output}${stderr}")
endif()
if(output MATCHES "warning")
  message(FATAL_ERROR "${LEVELS} has warnings:\n${output}")
endif()
message(STATUS "${output}")
