# Warnings for our own targets; third-party headers come in as system headers.
# OZZLE_WERROR turns them into errors (the test command's builds do).
option(OZZLE_WERROR "Treat warnings in our own code as errors" OFF)

function(ozzle_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  if(OZZLE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
