# Starts the installed game on the offscreen platform from a folder that has
# nothing to do with it: it must find default.pbl and the help in its data
# folder (PREFIX/share/ozzle) and reach the title screen. OZZLE_QUIT_AT_TITLE
# makes it report what it found and end once the title has been painted.
set(elsewhere ${WORK}/elsewhere)
file(REMOVE_RECURSE ${elsewhere})
file(MAKE_DIRECTORY ${elsewhere}/config ${elsewhere}/data)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen OZZLE_QUIT_AT_TITLE=1
          XDG_CONFIG_HOME=${elsewhere}/config XDG_DATA_HOME=${elsewhere}/data
          ${PREFIX}/bin/ozzle
  WORKING_DIRECTORY ${elsewhere}
  TIMEOUT 60
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the installed game did not reach its title (${code}):\n${out}${err}")
endif()
set(data ${PREFIX}/share/ozzle)
foreach(expected
    "title: Ozzle's Garden - Untitled\n"
    "levels: ${data}/default.pbl\n"
    "help: ${data}/Ozzle.html\n")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected \"${expected}\" from the installed game, got:\n${out}${err}")
  endif()
endforeach()
message(STATUS "${out}")
