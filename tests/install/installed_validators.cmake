# The desktop entry and the metainfo pass their validators, and the man pages
# format without a warning and name every command and option each program's
# usage text offers.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
find_program(GROFF groff)
find_program(GZIP gzip)
if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI OR NOT GROFF OR NOT GZIP)
  message("SKIPPED: desktop-file-validate, appstreamcli, groff or gzip is missing (scripts/deps.sh installs them)")
  return()
endif()

foreach(check
    "${DESKTOP_FILE_VALIDATE}|${PREFIX}/share/applications/${APP_ID}.desktop"
    "${APPSTREAMCLI}|validate|--no-net|--pedantic|${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
  string(REPLACE "|" ";" check "${check}")
  execute_process(COMMAND ${check} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  # desktop-file-validate prints nothing on a good file; appstreamcli prints its verdict.
  if(NOT code EQUAL 0 OR out MATCHES "(^|\n)[EWIP]: " OR err MATCHES ".")
    message(FATAL_ERROR "${check}: (${code})\n${out}${err}")
  endif()
endforeach()

# Each man page formats cleanly and names its program; a tool's page names
# every command and option its usage text offers.
foreach(row "ozzle-levels|man1/ozzle-levels.1.gz" "ozzle-replay|man1/ozzle-replay.1.gz" "ozzle|man6/ozzle.6.gz")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 program)
  list(GET row 1 page)
  execute_process(
    COMMAND ${GZIP} -dc ${PREFIX}/share/man/${page}
    COMMAND ${GROFF} -t -man -Tascii -P-cbou -ww  # plain text: no bold, no underlines
    OUTPUT_VARIABLE text ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "${page} does not format cleanly (${code}):\n${err}")
  endif()
  if(NOT text MATCHES "NAME\n +${program} +-")
    message(FATAL_ERROR "${page} does not name ${program}")
  endif()
  if(program STREQUAL "ozzle")
    continue()  # the game has no usage text: it opens its window
  endif()
  execute_process(COMMAND ${PREFIX}/bin/${program} ERROR_VARIABLE usage OUTPUT_QUIET RESULT_VARIABLE code)
  if(NOT code EQUAL 2 OR NOT usage MATCHES "^usage: ${program}")
    message(FATAL_ERROR "${program} without arguments gave no usage (${code}): ${usage}")
  endif()
  string(REGEX MATCHALL "${program} [a-z]+" commands "${usage}")
  string(REGEX MATCHALL "--[a-z-]+" options "${usage}")
  foreach(word IN LISTS commands options)
    if(NOT text MATCHES "${word}")
      message(FATAL_ERROR "${page} does not describe \"${word}\" of the usage:\n${usage}")
    endif()
  endforeach()
  message(STATUS "${page}: ${commands} ${options}")
endforeach()
