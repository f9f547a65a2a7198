# Every platform file (platforme/) includes of the game's headers only those
# of the seam, src/granita/: the build already finds no other by name, and
# this finds one reached by a path (#include "../../src/clase.h"). The
# browser's benchmark programs (platforme/web/bench/) set up the game's
# scene as bench/'s do, and are not the platform.
#   cmake -DSURSA=CHECKOUT -P tests/granita.cmake
cmake_minimum_required(VERSION 3.16)
file(GLOB anteturi_joc RELATIVE ${SURSA}/src ${SURSA}/src/*.h)
file(GLOB_RECURSE fisiere_platforma RELATIVE ${SURSA} ${SURSA}/platforme/*.cpp ${SURSA}/platforme/*.h)
list(FILTER fisiere_platforma EXCLUDE REGEX "^platforme/web/bench/")
set(abateri)
foreach(fisier ${fisiere_platforma})
  file(STRINGS ${SURSA}/${fisier} incluse REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(linie ${incluse})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" antet "${linie}")
    get_filename_component(nume ${antet} NAME)
    if(nume IN_LIST anteturi_joc OR (antet MATCHES "(^|/)src/" AND NOT antet MATCHES "(^|/)src/granita/"))
      list(APPEND abateri "${fisier}: #include \"${antet}\"")
    endif()
  endforeach()
endforeach()
if(abateri)
  list(JOIN abateri "\n  " abateri)
  message(FATAL_ERROR "a platform includes the game's inside, past its seam (src/granita/):\n  ${abateri}")
endif()
list(LENGTH fisiere_platforma n)
message(STATUS "${n} platform files, each including of the game's headers only src/granita/'s")
