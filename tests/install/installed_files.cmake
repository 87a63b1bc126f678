# What the install puts in place: the programs, the data folder, the desktop
# entry, the metainfo, the icon in every size and the man pages, with the
# names in the desktop entry and the metainfo pointing at installed files.
set(sizes 16 22 24 32 48 64 128 256)
set(expected
  bin/ozzle bin/ozzle-levels bin/ozzle-replay
  share/ozzle/default.pbl share/ozzle/default.solutions share/ozzle/Ozzle.html share/ozzle/music.mid
  share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
  share/man/man6/ozzle.6.gz share/man/man1/ozzle-levels.1.gz share/man/man1/ozzle-replay.1.gz)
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

# Each icon is a PNG of its folder's size (width and height follow the signature and IHDR).
foreach(size ${sizes})
  set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  file(READ ${icon} head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 32 8 width)
  string(SUBSTRING "${head}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${icon} is not a ${size}x${size} PNG (${signature}, ${width}x${height})")
  endif()
endforeach()

# The desktop entry starts an installed program and names the installed icon.
file(STRINGS ${PREFIX}/share/applications/${APP_ID}.desktop entry)
set(exec "")
set(icon "")
foreach(line ${entry})
  if(line MATCHES "^Exec=([^ ]+)")
    set(exec ${CMAKE_MATCH_1})
  elseif(line MATCHES "^Icon=(.+)$")
    set(icon ${CMAKE_MATCH_1})
  endif()
endforeach()
if(NOT EXISTS ${PREFIX}/bin/${exec})
  message(FATAL_ERROR "the desktop entry starts \"${exec}\", which is not in bin/")
endif()
if(NOT icon STREQUAL APP_ID)
  message(FATAL_ERROR "the desktop entry's icon is \"${icon}\", the installed icon ${APP_ID}")
endif()

# The metainfo: its id and launchable are the desktop id, and its screenshots are ours, in docs/screens.
file(READ ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<id>${APP_ID}</id>")
  message(FATAL_ERROR "the metainfo's id is not ${APP_ID}")
endif()
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
  message(FATAL_ERROR "the metainfo does not launch ${APP_ID}.desktop")
endif()
string(REGEX MATCHALL "<image[^>]*>[^<]+</image>" images "${metainfo}")
if(NOT images)
  message(FATAL_ERROR "the metainfo shows no screenshots")
endif()
foreach(image ${images})
  if(NOT image MATCHES "/(docs/screens/[a-z-]+\\.png)</image>$"
     OR NOT EXISTS ${CMAKE_CURRENT_LIST_DIR}/../../${CMAKE_MATCH_1})
    message(FATAL_ERROR "the screenshot ${image} is not one of docs/screens")
  endif()
endforeach()
