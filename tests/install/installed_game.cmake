# Starts the installed game on the offscreen platform from a folder that has
# nothing to do with it: it must find default.pbl and the help in its data
# folder (PREFIX/share/ozzle) and reach the title screen. OZZLE_QUIT_AT_TITLE
# makes it report what it found and end once its first frame has been painted.
# Started with a file, as a file manager starts it, it opens a level file as
# its set and watches a replay, on the set the replay was made on.
cmake_policy(SET CMP0007 NEW)  # a list keeps its empty elements
set(elsewhere ${WORK}/elsewhere)
set(data ${PREFIX}/share/ozzle)
file(REMOVE_RECURSE ${elsewhere})
file(MAKE_DIRECTORY ${elsewhere}/config ${elsewhere}/data ${elsewhere}/replays)

# Runs the installed game with `ARGN`; its output and exit code.
function(run_game out_var code_var)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen OZZLE_QUIT_AT_TITLE=1
            XDG_CONFIG_HOME=${elsewhere}/config XDG_DATA_HOME=${elsewhere}/data
            ${PREFIX}/bin/ozzle ${ARGN}
    WORKING_DIRECTORY ${elsewhere}
    TIMEOUT 60
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  set(${out_var} "${out}${err}" PARENT_SCOPE)
  set(${code_var} ${code} PARENT_SCOPE)
endfunction()

# The replays a file manager might hand over: level A's solution of the
# default set, and of the orchard set with that set's fingerprint, kept in a
# folder away from the set.
foreach(set_name default orchard)
  set(solutions ${data}/${set_name}.solutions)
  if(set_name STREQUAL "orchard")
    set(solutions ${data}/levels/orchard.solutions)
  endif()
  execute_process(COMMAND ${PREFIX}/bin/ozzle-levels replay ${solutions} A ${elsewhere}/replays/${set_name}.ozr
                  RESULT_VARIABLE code ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "no replay of ${set_name} level A (${code}): ${err}")
  endif()
endforeach()
file(SHA256 ${data}/levels/orchard.pbl orchard_sha)
file(READ ${elsewhere}/replays/orchard.ozr text)
string(REGEX REPLACE "^ozzle-replay 1\n" "ozzle-replay 1\nset ${orchard_sha}\n" text "${text}")
file(WRITE ${elsewhere}/replays/orchard.ozr "${text}")

foreach(row
    "|Untitled|no"
    "${data}/levels/orchard.pbl|orchard|no"
    "${elsewhere}/replays/default.ozr|Untitled|yes"
    "replays/orchard.ozr|orchard|yes")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 file)
  list(GET row 1 caption)
  list(GET row 2 watching)
  run_game(out code ${file})
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the installed game started with \"${file}\" did not reach its first frame (${code}):\n${out}")
  endif()
  foreach(expected
      "title: Ozzle's Garden - ${caption}\n"
      "levels: ${data}/default.pbl\n"
      "help: ${data}/Ozzle.html\n"
      "watching: ${watching}\n")
    string(FIND "${out}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "expected \"${expected}\" from the installed game started with \"${file}\", got:\n${out}")
    endif()
  endforeach()
  message(STATUS "ozzle ${file}:\n${out}")
endforeach()

# How to call it, and one file at most.
run_game(out code --help)
if(NOT code EQUAL 0 OR NOT out MATCHES "ozzle \\[options\\] \\[FILE\\]")
  message(FATAL_ERROR "ozzle --help (${code}):\n${out}")
endif()
run_game(out code one.pbl two.pbl)
if(NOT code EQUAL 2 OR NOT out MATCHES "one file at most")
  message(FATAL_ERROR "ozzle with two files (${code}):\n${out}")
endif()

# On a desktop in another language the game finds that language's texts in
# its data folder (it says so on the error stream when it does not).
foreach(language de fr es)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen OZZLE_QUIT_AT_TITLE=1 LANGUAGE=${language} LC_ALL=C.UTF-8
            XDG_CONFIG_HOME=${elsewhere}/config XDG_DATA_HOME=${elsewhere}/data ${PREFIX}/bin/ozzle
    WORKING_DIRECTORY ${elsewhere}
    TIMEOUT 60
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code EQUAL 0 OR err MATCHES "were not found")
    message(FATAL_ERROR "the installed game in \"${language}\" (${code}):\n${out}${err}")
  endif()
endforeach()
