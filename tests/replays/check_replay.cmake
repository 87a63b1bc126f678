# Runs ozzle-replay on one golden replay and compares what it prints with the
# recorded result line and the SHA-256 of the whole trace.
#
#   cmake -DPROGRAM=… -DLEVELS=… -DREPLAY=… -DEXPECTED=… -DOUT=… -P check_replay.cmake
#
# With EXPECT_EXIT (and optionally EXPECT_STDERR, a regular expression) it
# checks a run that must fail instead.
execute_process(
  COMMAND ${PROGRAM} ${LEVELS} ${REPLAY} --trace
  OUTPUT_FILE ${OUT}
  ERROR_VARIABLE stderr
  RESULT_VARIABLE exit_code)

if(DEFINED EXPECT_EXIT)
  if(NOT exit_code EQUAL EXPECT_EXIT)
    message(FATAL_ERROR "exit code ${exit_code}, expected ${EXPECT_EXIT}; stderr: ${stderr}")
  endif()
  if(DEFINED EXPECT_STDERR AND NOT stderr MATCHES "${EXPECT_STDERR}")
    message(FATAL_ERROR "stderr does not match '${EXPECT_STDERR}':\n${stderr}")
  endif()
  return()
endif()

if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "ozzle-replay failed (${exit_code}): ${stderr}")
endif()
if(DEFINED EXPECT_STDERR AND NOT stderr MATCHES "${EXPECT_STDERR}")
  message(FATAL_ERROR "stderr does not match '${EXPECT_STDERR}':\n${stderr}")
endif()
file(SHA256 ${OUT} trace_sha)
file(STRINGS ${OUT} lines)
list(GET lines -1 result)
file(STRINGS ${EXPECTED} expected_lines)
list(GET expected_lines 0 expected_result)
list(GET expected_lines 1 expected_sha_line)
string(REGEX REPLACE "^trace-sha256: " "" expected_sha "${expected_sha_line}")

if(NOT result STREQUAL expected_result)
  message(FATAL_ERROR "result line differs\n  got:      ${result}\n  expected: ${expected_result}\n  trace:    ${OUT}")
endif()
if(NOT trace_sha STREQUAL expected_sha)
  message(FATAL_ERROR "the trace differs (same result line)\n  got:      ${trace_sha}\n  expected: ${expected_sha}\n"
                      "  trace:    ${OUT}\nCompare it with a trace from a known-good build to find the first tick that diverges.")
endif()
