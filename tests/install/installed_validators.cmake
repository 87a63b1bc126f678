# The desktop entry, the metainfo and the file types pass their validators,
# and the man pages format without a warning and name every command and
# option each program's usage text offers.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
find_program(GROFF groff)
find_program(GZIP gzip)
find_program(XMLLINT xmllint)
find_program(UPDATE_MIME_DATABASE update-mime-database)
if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI OR NOT GROFF OR NOT GZIP OR NOT XMLLINT OR NOT UPDATE_MIME_DATABASE)
  message("SKIPPED: desktop-file-validate, appstreamcli, groff, gzip, xmllint or update-mime-database is missing "
          "(scripts/deps.sh installs them)")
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

# The file types: well-formed XML that the shared MIME database takes without
# a complaint, and that gives each type its name pattern and its signature.
set(types ${PREFIX}/share/mime/packages/${APP_ID}.xml)
execute_process(COMMAND ${XMLLINT} --noout ${types} ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR err MATCHES ".")
  message(FATAL_ERROR "xmllint ${types}: (${code})\n${err}")
endif()
set(mime ${WORK}/mime-database)
file(REMOVE_RECURSE ${mime})
file(COPY ${types} DESTINATION ${mime}/mime/packages)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${mime} ${UPDATE_MIME_DATABASE} ${mime}/mime
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR "${out}${err}" MATCHES ".")
  message(FATAL_ERROR "update-mime-database does not take ${types} (${code}):\n${out}${err}")
endif()
file(READ ${mime}/mime/globs2 globs)
file(READ ${mime}/mime/magic magic HEX)  # binary: lengths and NUL bytes
foreach(row "application/x-ozzle-levels|*.pbl|ILT" "application/x-ozzle-replay|*.ozr|ozzle-replay ")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 type)
  list(GET row 1 pattern)
  list(GET row 2 signature)
  string(FIND "${globs}" ":${type}:${pattern}\n" glob_at)
  string(HEX "${type}]" type_hex)
  string(HEX "${signature}" signature_hex)
  string(FIND "${magic}" "${type_hex}" magic_at)
  string(FIND "${magic}" "${signature_hex}" signature_at)
  if(glob_at EQUAL -1 OR magic_at EQUAL -1 OR signature_at EQUAL -1)
    message(FATAL_ERROR "the MIME database does not know ${type} by ${pattern} and \"${signature}\":\n${globs}")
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
