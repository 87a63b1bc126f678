# The translations are whole and up to date with the code: lupdate brings a
# copy of each .ts up to date (keeping what the code no longer has, marked
# vanished), and the checker fails on anything unfinished or vanished and on
# placeholders or mnemonics that differ from the English.
# -D LUPDATE=... -D CHECKER=... -D LIST=<lupdate's source list> -D SOURCES=<src/> -D WORK=<folder> -D TS="a.ts;b.ts"
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(copies)
foreach(ts IN LISTS TS)
  get_filename_component(name ${ts} NAME)
  file(COPY_FILE ${ts} ${WORK}/${name})
  list(APPEND copies ${WORK}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -silent -locations none -I ${SOURCES} @${LIST} -ts ${copies}
                RESULT_VARIABLE lupdate_result OUTPUT_VARIABLE lupdate_output ERROR_VARIABLE lupdate_output)
if(NOT lupdate_result EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${lupdate_output}")
endif()
execute_process(COMMAND ${CHECKER} ${copies} RESULT_VARIABLE check_result OUTPUT_VARIABLE check_output ERROR_VARIABLE check_output)
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "The translations are not whole:\n${check_output}")
endif()
