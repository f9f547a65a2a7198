# The manual page in each translated language, run by the build
# (dist/instalare.cmake) as
#   cmake -DPO4A=... -DSURSA=<project root> -DDESTINATIE=<folder> -DLIMBI=en,... -P pagini_manual.cmake
# po4a writes DESTINATIE/man/CODE/prinde-cubul.6 from dist/prinde-cubul.6
# and po/man/CODE.po, leaving the .pot and the .po as they are, and only
# where the .po translates every paragraph of the page: a language it
# leaves without its page fails the build, naming the command that brings
# the .po up to date.
string(REPLACE "," ";" LIMBI "${LIMBI}")
foreach(cod ${LIMBI})
  file(REMOVE ${DESTINATIE}/man/${cod}/prinde-cubul.6)
endforeach()
file(MAKE_DIRECTORY ${DESTINATIE})
# po4a looks for its inputs in the destination first, then in the current
# folder: both lead to the sources here.
execute_process(COMMAND ${PO4A} --srcdir ${SURSA} --destdir ${DESTINATIE} --no-update --force
    ${SURSA}/po/man/po4a.cfg
  WORKING_DIRECTORY ${SURSA} RESULT_VARIABLE rezultat)
if(NOT rezultat EQUAL 0)
  message(FATAL_ERROR "po4a failed (${rezultat}) on po/man/po4a.cfg")
endif()
foreach(cod ${LIMBI})
  if(NOT EXISTS ${DESTINATIE}/man/${cod}/prinde-cubul.6)
    message(FATAL_ERROR "po/man/${cod}.po does not translate all of dist/prinde-cubul.6: "
      "run `po4a --no-translations po/man/po4a.cfg` from the project's root and translate what it leaves untranslated or fuzzy")
  endif()
endforeach()
