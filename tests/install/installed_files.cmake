# What the install puts in place: the programs, the data folder, the desktop
# entry, the metainfo, the file types and their thumbnailer, the icon in every
# size, the man pages and the translations (the help's pages too), with the names in the desktop entry, the metainfo
# and the thumbnailer pointing at installed files and types.
set(sizes 16 22 24 32 48 64 128 256)
set(expected
  bin/ozzle bin/ozzle-levels bin/ozzle-replay
  share/ozzle/default.pbl share/ozzle/default.solutions share/ozzle/Ozzle.html share/ozzle/Ozzle.css share/ozzle/music.mid
  share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
  share/mime/packages/${APP_ID}.xml share/thumbnailers/${APP_ID}.thumbnailer
  share/man/man6/ozzle.6.gz share/man/man1/ozzle-levels.1.gz share/man/man1/ozzle-replay.1.gz)
foreach(language de fr es)
  list(APPEND expected share/ozzle/translations/ozzle_${language}.qm share/ozzle/Ozzle_${language}.html)
endforeach()
foreach(set_name orchard thornwood)
  list(APPEND expected share/ozzle/levels/${set_name}.pbl share/ozzle/levels/${set_name}.solutions)
endforeach()
foreach(size ${sizes})
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()

set(missing)
foreach(path ${expected})
  if(NOT EXISTS ${PREFIX}/${path})
    list(APPEND missing ${path})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed: ${missing}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/png_size.cmake)

# Each icon is a PNG of its folder's size.
foreach(size ${sizes})
  set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  png_size(${icon} found)
  if(NOT found STREQUAL "${size}x${size}")
    message(FATAL_ERROR "${icon} is not a ${size}x${size} PNG (${found})")
  endif()
endforeach()

# The desktop entry starts an installed program with the file it is given,
# names the installed icon and opens both of the installed file types.
# Read whole: a key's value holds semicolons, which a CMake list would split.
file(READ ${PREFIX}/share/applications/${APP_ID}.desktop entry)
string(REGEX MATCH "\nExec=([^ \n]+)([^\n]*)" found "${entry}")
set(exec "${CMAKE_MATCH_1}")
set(exec_arguments "${CMAKE_MATCH_2}")
string(REGEX MATCH "\nIcon=([^\n]+)" found "${entry}")
set(icon "${CMAKE_MATCH_1}")
string(REGEX MATCH "\nMimeType=([^\n]+);\n" found "${entry}")
string(REPLACE ";" "|" opens "${CMAKE_MATCH_1}")
if(NOT EXISTS ${PREFIX}/bin/${exec})
  message(FATAL_ERROR "the desktop entry starts \"${exec}\", which is not in bin/")
endif()
if(NOT exec_arguments STREQUAL " %f")
  message(FATAL_ERROR "the desktop entry passes \"${exec_arguments}\", not the one file it opens (%f)")
endif()
if(NOT icon STREQUAL APP_ID)
  message(FATAL_ERROR "the desktop entry's icon is \"${icon}\", the installed icon ${APP_ID}")
endif()
file(READ ${PREFIX}/share/mime/packages/${APP_ID}.xml types)
string(REGEX MATCHALL "<mime-type type=\"[^\"]+\"" defined "${types}")
string(REGEX REPLACE "<mime-type type=\"([^\"]+)\"" "\\1" defined "${defined}")
string(REPLACE ";" "|" defined "${defined}")
if(NOT opens STREQUAL "application/x-ozzle-levels|application/x-ozzle-replay" OR NOT opens STREQUAL defined)
  message(FATAL_ERROR "the desktop entry opens \"${opens}\"; the installed types are \"${defined}\"")
endif()

# The thumbnailer draws level files with an installed program.
file(READ ${PREFIX}/share/thumbnailers/${APP_ID}.thumbnailer thumbnailer)
string(REGEX MATCH "\nTryExec=([^\n]+)" found "${thumbnailer}")
set(try_exec "${CMAKE_MATCH_1}")
string(REGEX MATCH "\nMimeType=([^\n]+)" found "${thumbnailer}")
set(thumbnailed "${CMAKE_MATCH_1}")
if(NOT EXISTS ${PREFIX}/bin/${try_exec} OR NOT thumbnailed STREQUAL "application/x-ozzle-levels;")
  message(FATAL_ERROR "the thumbnailer runs \"${try_exec}\" for \"${thumbnailed}\": not an installed program for level files")
endif()

# The metainfo: its id and launchable are the desktop id, and its screenshots are ours, in docs/screens.
file(READ ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<id>${APP_ID}</id>")
  message(FATAL_ERROR "the metainfo's id is not ${APP_ID}")
endif()
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
  message(FATAL_ERROR "the metainfo does not launch ${APP_ID}.desktop")
endif()
# Its screenshots are ours, in docs/screens, each with a caption and the size the picture has.
string(REGEX MATCHALL "<screenshot[ >].*</screenshot>" screenshots "${metainfo}")
string(REPLACE "</screenshot>" "</screenshot>;" screenshots "${screenshots}")
set(images 0)
foreach(screenshot IN LISTS screenshots)
  if(NOT screenshot MATCHES "<image")
    continue()
  endif()
  math(EXPR images "${images} + 1")
  if(NOT screenshot MATCHES "<caption>[^<]+</caption>")
    message(FATAL_ERROR "a screenshot has no caption:\n${screenshot}")
  endif()
  if(NOT screenshot MATCHES "<image type=\"source\" width=\"([0-9]+)\" height=\"([0-9]+)\">[^<]*/(docs/screens/[a-z-]+\\.png)</image>")
    message(FATAL_ERROR "the screenshot is not one of docs/screens with its size:\n${screenshot}")
  endif()
  set(declared "${CMAKE_MATCH_1}x${CMAKE_MATCH_2}")
  set(picture ${CMAKE_CURRENT_LIST_DIR}/../../${CMAKE_MATCH_3})
  if(NOT EXISTS ${picture})
    message(FATAL_ERROR "the screenshot ${CMAKE_MATCH_3} is not in docs/screens")
  endif()
  png_size(${picture} found)
  if(NOT found STREQUAL declared)
    message(FATAL_ERROR "the metainfo gives ${CMAKE_MATCH_3} as ${declared}; the picture is ${found}")
  endif()
endforeach()
if(images EQUAL 0)
  message(FATAL_ERROR "the metainfo shows no screenshots")
endif()

# Its newest release, the first listed, is the version the build makes.
if(NOT metainfo MATCHES "<release version=\"([^\"]+)\"" OR NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "the metainfo's newest release is \"${CMAKE_MATCH_1}\", the build makes ${VERSION}")
endif()
