# The installed game: `cmake --install build [--prefix DIR]`, and its Debian
# package (tools/package, through CPack). Included from the top CMakeLists.txt
# after GNUInstallDirs; PRINDE_DATE_INSTALAT is the data folder under the prefix.

set(PRINDE_ID org.example.prinde_cubul CACHE STRING "The game's AppStream id")
set(PRINDE_ACASA "https://prinde-cubul.example.org/" CACHE STRING "The game's home page")
set(PRINDE_ECRANE "${PRINDE_ACASA}docs/ecrane" CACHE STRING
  "Web address of the folder that holds the README's screenshots (docs/ecrane)")

set(dist ${PROJECT_SOURCE_DIR}/dist)
set(gen ${PROJECT_BINARY_DIR}/dist)
file(MAKE_DIRECTORY ${gen})

install(TARGETS prinde-cubul RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package's) drops the compiler's notes too, as
# Debian's own packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/prinde-cubul\" COMMAND_ERROR_IS_FATAL ANY)
  endif()")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/poze ${PROJECT_SOURCE_DIR}/resources/sounds
  DESTINATION ${PRINDE_DATE_INSTALAT}/resources)

# The font is not copied: calibrib.ttf links to the system's Carlito Bold
# (PRINDE_FONT, found by the top CMakeLists.txt), relatively where both live
# under /usr (as Debian's policy wants), else by its absolute path.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  file(RELATIVE_PATH tinta_font ${CMAKE_INSTALL_PREFIX}/${PRINDE_DATE_INSTALAT} ${PRINDE_FONT})
else()
  set(tinta_font ${PRINDE_FONT})
endif()
file(CREATE_LINK ${tinta_font} ${gen}/calibrib.ttf SYMBOLIC)
install(FILES ${gen}/calibrib.ttf DESTINATION ${PRINDE_DATE_INSTALAT})

# The words the game draws at run time, each translated language's catalogue
# (po/CMakeLists.txt builds them: PRINDE_MO, in PRINDE_LIMBI's order), and
# Romanian's, its plural forms (PRINDE_MO_RO).
install(FILES ${PRINDE_MO_RO} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/ro/LC_MESSAGES)
list(LENGTH PRINDE_LIMBI numar_limbi)
if(numar_limbi GREATER 0)
  math(EXPR ultima "${numar_limbi} - 1")
  foreach(i RANGE ${ultima})
    list(GET PRINDE_LIMBI ${i} cod)
    list(GET PRINDE_MO ${i} mo)
    install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${cod}/LC_MESSAGES)
  endforeach()
endif()

# The desktop entry and the AppStream entry: Romanian in their masters, each
# language of po/LINGUAS merged in from its po/CODE.po by msgfmt. The
# metainfo's @...@ are filled first, outside the words msgfmt looks up.
find_program(MSGFMT msgfmt REQUIRED)
set(po ${PROJECT_SOURCE_DIR}/po)
set(po_limbi ${po}/LINGUAS)
foreach(cod ${PRINDE_LIMBI})
  list(APPEND po_limbi ${po}/${cod}.po)
endforeach()
add_custom_command(OUTPUT ${gen}/prinde-cubul.desktop
  COMMAND ${MSGFMT} --desktop --template ${dist}/prinde-cubul.desktop.in -d ${po} -o ${gen}/prinde-cubul.desktop
  DEPENDS ${dist}/prinde-cubul.desktop.in ${po_limbi} VERBATIM)
configure_file(${dist}/prinde-cubul.metainfo.xml.in ${gen}/${PRINDE_ID}.metainfo.xml.in @ONLY)
add_custom_command(OUTPUT ${gen}/${PRINDE_ID}.metainfo.xml
  COMMAND ${MSGFMT} --xml --template ${gen}/${PRINDE_ID}.metainfo.xml.in -d ${po} -o ${gen}/${PRINDE_ID}.metainfo.xml
  DEPENDS ${gen}/${PRINDE_ID}.metainfo.xml.in ${po_limbi} VERBATIM)
install(FILES ${gen}/prinde-cubul.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(marime 48 128 256)
  install(FILES ${dist}/icons/${marime}x${marime}/apps/prinde-cubul.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${marime}x${marime}/apps)
endforeach()
install(FILES ${gen}/${PRINDE_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page: the Romanian one, dist/prinde-cubul.6, is the default
# (man6/); each translated language with its po/man/CODE.po has its own
# (CODE/man6/), made by po4a, which a system without it (tools/setup play)
# goes without; the package's build (tools/package) requires it.
option(PRINDE_CERE_PO4A "Fail, rather than install the Romanian manual page alone, when po4a is missing" OFF)
find_program(PO4A po4a)
set(limbi_manual)
foreach(cod ${PRINDE_LIMBI})
  if(EXISTS ${po}/man/${cod}.po)
    list(APPEND limbi_manual ${cod})
  endif()
endforeach()
if(limbi_manual AND NOT PO4A)
  if(PRINDE_CERE_PO4A)
    message(FATAL_ERROR "po4a is missing (Debian: po4a, in tools/setup native): it makes the manual page in ${limbi_manual}")
  endif()
  message(STATUS "po4a is missing: the manual page is installed in Romanian alone, not in ${limbi_manual}")
  set(limbi_manual)
endif()
set(pagini_traduse)
foreach(cod ${limbi_manual})
  list(APPEND pagini_traduse ${gen}/man/${cod}/prinde-cubul.6)
endforeach()
if(pagini_traduse)
  list(TRANSFORM limbi_manual PREPEND ${po}/man/ OUTPUT_VARIABLE po_manual)
  list(TRANSFORM po_manual APPEND .po)
  list(JOIN limbi_manual , limbi_argument)
  add_custom_command(OUTPUT ${pagini_traduse}
    COMMAND ${CMAKE_COMMAND} -DPO4A=${PO4A} -DSURSA=${PROJECT_SOURCE_DIR} -DDESTINATIE=${gen}
      -DLIMBI=${limbi_argument} -P ${dist}/pagini_manual.cmake
    DEPENDS ${dist}/prinde-cubul.6 ${po}/man/po4a.cfg ${po_manual} ${dist}/pagini_manual.cmake VERBATIM)
endif()

# The manual pages and the changelog, compressed the way Debian has them (no
# name, no time stamp in the gzip header, so the package is reproducible).
find_program(GZIP gzip REQUIRED)
set(comprimate)
foreach(fisier prinde-cubul.6 changelog)
  add_custom_command(OUTPUT ${gen}/${fisier}.gz
    COMMAND ${GZIP} -9n < ${dist}/${fisier} > ${gen}/${fisier}.gz
    DEPENDS ${dist}/${fisier} VERBATIM)
  list(APPEND comprimate ${gen}/${fisier}.gz)
endforeach()
foreach(pagina ${pagini_traduse})
  add_custom_command(OUTPUT ${pagina}.gz
    COMMAND ${GZIP} -9n < ${pagina} > ${pagina}.gz
    DEPENDS ${pagina} VERBATIM)
  list(APPEND comprimate ${pagina}.gz)
endforeach()
add_custom_target(documentatie ALL DEPENDS ${comprimate} ${gen}/prinde-cubul.desktop ${gen}/${PRINDE_ID}.metainfo.xml)
install(FILES ${gen}/prinde-cubul.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(cod ${limbi_manual})
  install(FILES ${gen}/man/${cod}/prinde-cubul.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${cod}/man6)
endforeach()
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/prinde-cubul)
install(FILES ${gen}/changelog.gz ${dist}/copyright DESTINATION ${docdir})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME prinde-cubul)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Prinde Cubul developers <maintainers@users.noreply.c-seed-be39c5ca.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "catch the golden cube and dodge the ghosts")
# CPack puts the summary first and indents the rest.
set(CPACK_PACKAGE_DESCRIPTION "A small single-player arcade game. Type your name, then steer your sprite
with the arrow keys and catch the golden cube. It jumps somewhere else after
every catch, and every catch lets loose one more ghost that roams the arena.
A ghost's touch ends the game. Pink stars take four ghosts away; ice
crystals slow everything that roams. The best score is kept.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PRINDE_ACASA})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-crosextra-carlito)
# A damaged install says why it cannot start in the desktop's notification.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libnotify-bin)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_SOURCE_IGNORE_FILES "/build.*/;/\\\\.git/")
include(CPack)
