# Builds the Debian package with CPack and checks it against the install: the
# same files under /usr, and the dependencies the installed game needs.
find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT DPKG_DEB OR NOT DPKG_SHLIBDEPS)
  message("SKIPPED: dpkg-deb or dpkg-shlibdeps is missing (package dpkg-dev)")
  return()
endif()

set(out_dir ${WORK}/deb)
file(REMOVE_RECURSE ${out_dir})
execute_process(
  COMMAND ${CPACK} -G DEB --config ${BUILD}/CPackConfig.cmake -B ${out_dir}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
file(GLOB debs ${out_dir}/*.deb)
list(LENGTH debs count)
if(NOT code EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages (${code}):\n${out}${err}")
endif()
message(STATUS "${debs}")

# The files: what `cmake --install` put in PREFIX, under /usr in the package.
execute_process(COMMAND ${DPKG_DEB} -c ${debs} OUTPUT_VARIABLE listing RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -c failed on ${debs}")
endif()
string(REGEX MATCHALL "\n[-l][^\n]* \\./usr/[^\n]*[^/\n]" entries "\n${listing}")
set(in_package)
foreach(entry ${entries})
  string(REGEX REPLACE ".* \\./usr/([^ ]+)( -> .*)?$" "\\1" path "${entry}")
  list(APPEND in_package ${path})
endforeach()
file(GLOB_RECURSE installed RELATIVE ${PREFIX} LIST_DIRECTORIES false ${PREFIX}/*)
list(SORT in_package)
list(SORT installed)
if(NOT in_package STREQUAL installed)
  set(only_installed ${installed})
  list(REMOVE_ITEM only_installed ${in_package})
  set(only_packaged ${in_package})
  list(REMOVE_ITEM only_packaged ${installed})
  message(FATAL_ERROR "the package and the install differ.\nonly installed: ${only_installed}\n"
                      "only in the package: ${only_packaged}")
endif()

# The control fields: every shared library the installed programs link comes
# from a package in Depends, and so do the SoundFont and the fonts they load.
execute_process(COMMAND ${DPKG_DEB} -f ${debs} Package Section Depends
  OUTPUT_VARIABLE fields RESULT_VARIABLE code)
message(STATUS "${fields}")
if(NOT fields MATCHES "Depends: ([^\n]*)")
  message(FATAL_ERROR "the package has no Depends:\n${fields}")
endif()
# ", name, name, …," without versions, alternatives as names of their own.
string(REGEX REPLACE " \\([^)]*\\)" "" depends ", ${CMAKE_MATCH_1},")
string(REPLACE " | " ", " depends "${depends}")
set(needed)
foreach(program ozzle ozzle-levels ozzle-replay)
  execute_process(COMMAND objdump -p ${PREFIX}/bin/${program} OUTPUT_VARIABLE headers RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "objdump -p failed on bin/${program}")
  endif()
  string(REGEX MATCHALL "NEEDED +[^\n]+" lines "${headers}")
  foreach(line ${lines})
    string(REGEX REPLACE "NEEDED +" "" soname "${line}")
    list(APPEND needed ${soname})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES needed)
execute_process(COMMAND dpkg-architecture -qDEB_HOST_MULTIARCH
  OUTPUT_VARIABLE multiarch OUTPUT_STRIP_TRAILING_WHITESPACE)
foreach(soname ${needed})
  execute_process(COMMAND dpkg-query -S "*/${multiarch}/${soname}" OUTPUT_VARIABLE owners RESULT_VARIABLE code)
  if(NOT code EQUAL 0 OR NOT owners MATCHES "^([a-z0-9.+-]+)[:,]")
    message(FATAL_ERROR "no package holds ${soname}")
  endif()
  set(owner ${CMAKE_MATCH_1})
  string(FIND "${depends}" ", ${owner}," at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${soname} comes from ${owner}, which the package does not depend on:\n${fields}")
  endif()
  message(STATUS "${soname}: ${owner}")
endforeach()
foreach(pattern
    "Package: ozzle\n"
    "Section: games\n"
    "Depends:.* timgm6mb-soundfont \\| sf2-soundfont-gm[ ,]"
    "Depends:.* fonts-liberation2[ ,\n]")
  if(NOT fields MATCHES "${pattern}")
    message(FATAL_ERROR "the package's control fields lack \"${pattern}\":\n${fields}")
  endif()
endforeach()
