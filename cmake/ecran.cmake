# The screen's facts (src/granita/ecran.txt) as the game's header:
# prinde_ecran(TABLE HEADER) writes HEADER (a const int each), only when
# its text changes, and makes the build configure again when the table
# does; each fact is also the variable ecran_NAME in the caller's scope
# (the page's build takes its type's sizes so). (The page's scripts get the same table from tools/web-date, the
# art tools from tools/unelte/ecran.py.)
function(prinde_ecran tabel antet)
  file(STRINGS ${tabel} linii)
  set(cpp "// Made by the build from src/granita/ecran.txt: change that file.\n#ifndef ECRAN_H\n#define ECRAN_H\n\n")
  foreach(linie IN LISTS linii)
    string(REGEX REPLACE "#.*" "" linie "${linie}")
    string(STRIP "${linie}" linie)
    if(linie STREQUAL "")
      continue()
    endif()
    if(NOT linie MATCHES "^([a-z_]+)[ \t]+([0-9]+)$")
      message(FATAL_ERROR "${tabel}: not NAME VALUE: ${linie}")
    endif()
    string(APPEND cpp "const int ${CMAKE_MATCH_1} = ${CMAKE_MATCH_2};\n")
    set(ecran_${CMAKE_MATCH_1} ${CMAKE_MATCH_2} PARENT_SCOPE)
  endforeach()
  string(APPEND cpp "\n#endif\n")
  file(CONFIGURE OUTPUT ${antet} CONTENT "${cpp}" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tabel})
endfunction()
