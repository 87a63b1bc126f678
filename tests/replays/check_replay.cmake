# Runs ozzle-replay on one golden replay and compares what it prints with the
# recorded result line and the SHA-256 of the whole trace. When they differ and
# EXPECTED_TRACE (the recorded trace as a .tar.xz) is given, it names the first
# tick whose trace line differs and shows both lines.
#
#   cmake -DPROGRAM=… -DLEVELS=… -DREPLAY=… -DEXPECTED=… [-DEXPECTED_TRACE=…] -DOUT=… -P check_replay.cmake
#
# With EXPECT_EXIT (and optionally EXPECT_STDERR and EXPECT_OUTPUT, regular
# expressions for the error stream and the output) it checks a run that must
# fail instead; NO_TRACE runs it without --trace.
set(trace_option --trace)
if(NO_TRACE)
  set(trace_option)
endif()
execute_process(
  COMMAND ${PROGRAM} ${LEVELS} ${REPLAY} ${trace_option}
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
  if(DEFINED EXPECT_OUTPUT)
    file(READ ${OUT} output)
    if(NOT output MATCHES "${EXPECT_OUTPUT}")
      message(FATAL_ERROR "the output does not match '${EXPECT_OUTPUT}':\n${output}")
    endif()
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

if(result STREQUAL expected_result AND trace_sha STREQUAL expected_sha)
  return()
endif()

set(summary "  last line got:      ${result}\n  last line expected: ${expected_result}\n  trace: ${OUT}")
if(NOT DEFINED EXPECTED_TRACE)
  message(FATAL_ERROR "the trace differs (SHA-256 ${trace_sha}, expected ${expected_sha})\n${summary}")
endif()

# The first line that differs; line n is the state after tick n, the last the result.
set(unpacked ${OUT}.expected)
file(REMOVE_RECURSE ${unpacked})
file(ARCHIVE_EXTRACT INPUT ${EXPECTED_TRACE} DESTINATION ${unpacked})
file(GLOB expected_trace ${unpacked}/*)
file(SHA256 ${expected_trace} recorded_sha)
if(NOT recorded_sha STREQUAL expected_sha)
  message(FATAL_ERROR "${EXPECTED_TRACE} is not the trace ${EXPECTED} names (its SHA-256 is ${recorded_sha}): "
                      "record both again as tests/replays/README.md says")
endif()
file(STRINGS ${OUT} got)
file(STRINGS ${expected_trace} want)
list(LENGTH got got_count)
list(LENGTH want want_count)
set(count ${got_count})
if(want_count GREATER count)
  set(count ${want_count})
endif()
set(first ${count})
foreach(i RANGE ${count})
  set(got_line "(the trace ends before)")
  set(want_line "(the trace ends before)")
  if(i LESS got_count)
    list(GET got ${i} got_line)
  endif()
  if(i LESS want_count)
    list(GET want ${i} want_line)
  endif()
  if(NOT got_line STREQUAL want_line)
    set(first ${i})
    break()
  endif()
endforeach()
message(FATAL_ERROR "the trace differs first at tick ${first}:\n  got:      ${got_line}\n  expected: ${want_line}\n"
                    "${summary}\n  recorded: ${expected_trace}")
