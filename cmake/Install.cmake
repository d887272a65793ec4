# Installing Orvane: the two programs, the menu entry with its icon, the software centres' entry,
# the licence, the manual pages and orvane-koyomi's shell completion, by `cmake --install` (prefix /usr/local unless
# CMAKE_INSTALL_PREFIX says otherwise) or as a Debian package by `cpack -G DEB`, which installs the
# same files under /usr.
include(GNUInstallDirs)

# The id of the menu entry and of the software centres' entry, one for both.
set(ORVANE_APP_ID org.example.orvane)

install(TARGETS orvane orvane-koyomi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/${ORVANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/icons/orvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES doc/orvane.1 doc/orvane-koyomi.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Where bash-completion looks for the completion of a command by its name, under each folder of
# XDG_DATA_DIRS (/usr/local/share and /usr/share unless set).
install(FILES data/orvane-koyomi.bash-completion DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME orvane-koyomi)

configure_file(data/${ORVANE_APP_ID}.metainfo.xml.in ${ORVANE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${ORVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The licence as Debian keeps it (machine-readable copyright format), made from LICENSE: each line
# of the text indented, an empty one as " .".
file(READ LICENSE licence_text)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS LICENSE)
string(REGEX REPLACE "\n$" "" licence_text "${licence_text}")
string(REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REPLACE "\n" "\n " licence_text "${licence_text}")
file(WRITE ${CMAKE_BINARY_DIR}/copyright
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: Orvane\n\n"
     "Files: *\n"
     "Copyright: 2026 The Orvane developers\n"
     "License: MIT\n ${licence_text}\n")
install(FILES ${CMAKE_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvane)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR "Orvane")
set(CPACK_PACKAGE_CONTACT "Orvane developers <orvane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop strip with the time, the Japanese lunisolar calendar and the moon")
set(CPACK_PACKAGE_DESCRIPTION "Orvane is a thin borderless strip for the desktop that shows the
time beside a rotating line of Japanese calendar and moon information: free
memory, the moon's age and name, the lunisolar date (kyureki) with rokuyo,
sexagenary day and imperial year, and the time left until midnight.
The package also holds orvane-koyomi, which prints the same calendar for a
day, a month or a range of days, for the terminal and for scripts.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The linked libraries (Qt 6 widgets, gui and core, ICU, libical, ERFA, the C++ runtime) come from
# dpkg-shlibdeps;
# the Japanese font is loaded at run time and the SVG plug-in draws the scalable menu icon where Qt
# draws menus, so they are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-ipafont-gothic")
# Staging the package names the default component, so that cpack writes its own file list
# (install_manifest_Unspecified.txt) and leaves install_manifest.txt, by which a user removes
# what `cmake --install` put in place, as it was.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
include(CPack)
