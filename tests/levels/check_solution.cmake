# Plays one level's solution with ozzle-replay and fails unless the next level
# starts (or, after the last level, the game has ended) with no life lost. The
# replay is cut out of the solutions file with ozzle-levels.
#
#   cmake -DPROGRAM=ozzle-replay -DLEVELS_TOOL=ozzle-levels -DLEVELS=default.pbl
#         -DSOLUTIONS=default.solutions -DLEVEL=n -DRNG=state -DOUT=prefix -P …
set(letters A B C D E F G H I J)
math(EXPR index "${LEVEL} - 1")
list(GET letters ${index} letter)
execute_process(
  COMMAND ${LEVELS_TOOL} replay ${SOLUTIONS} ${letter} ${OUT}.stored.replay
  ERROR_VARIABLE stderr
  RESULT_VARIABLE exit_code)
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "no solution of level ${letter} in ${SOLUTIONS}: ${stderr}")
endif()
file(READ ${OUT}.stored.replay text)
if(NOT text MATCHES "\nlevel ${LEVEL}\n")
  message(FATAL_ERROR "the solution of level ${letter} does not start at level ${LEVEL}")
endif()
# The same keys from another generator state.
string(REGEX REPLACE "\nrng [0-9]+\n" "\nrng ${RNG}\n" text "${text}")
file(WRITE ${OUT}.replay "${text}")
execute_process(
  COMMAND ${PROGRAM} ${LEVELS} ${OUT}.replay
  OUTPUT_VARIABLE output
  ERROR_VARIABLE stderr
  RESULT_VARIABLE exit_code)
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "ozzle-replay failed (${exit_code}): ${stderr}")
endif()
if(NOT output MATCHES "result: mode=([A-Za-z]+) score=(-?[0-9]+) lives=([0-9]+) level=([0-9]+) ticks=([0-9]+)")
  message(FATAL_ERROR "no result line in: ${output}")
endif()
set(mode ${CMAKE_MATCH_1})
set(lives ${CMAKE_MATCH_3})
set(level ${CMAKE_MATCH_4})
math(EXPR next "${LEVEL} + 1")
if(NOT level EQUAL next)
  message(FATAL_ERROR "level ${LEVEL} was not completed (rng ${RNG}): ${output}")
endif()
if(lives LESS 3)
  message(FATAL_ERROR "a life was lost on level ${LEVEL} (rng ${RNG}): ${output}")
endif()
if(LEVEL EQUAL 10 AND NOT mode STREQUAL "Title")
  message(FATAL_ERROR "the game did not end after the last level: ${output}")
endif()
message(STATUS "${output}")
