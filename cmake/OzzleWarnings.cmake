# Warnings for our own targets; third-party headers come in as system headers.
# OZZLE_WERROR turns them into errors (the test command's builds do).
option(OZZLE_WERROR "Treat warnings in our own code as errors" OFF)

function(ozzle_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  # GCC 12 with optimisation and C++20 warns inside std::string for "x" + a string: GCC bug 105329, a false alarm.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(OZZLE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
