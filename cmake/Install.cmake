# Installed like a desktop game: the program and its clip decoder module
# share one folder (the program loads the module from its own folder), its
# clips (at 1x, 1.5x and 2x, the same on every architecture) go to its data
# folder under share/ (the program finds that folder from its own,
# desktop/DataFolder.cpp, and opens them from there), a launcher
# where Debian puts games links to it, and the desktop entry, the metainfo,
# the icons, the manual page and the licence go where desktops and tools
# look for them. The Debian package (debian/) is this same tree under /usr.

set(OVILANE_APP_ID org.ovilane.Ovilane)
set(OVILANE_PROGRAM_DIR lib/games/ovilane)
set(OVILANE_DATA_DIR share/games/ovilane)
set(OVILANE_LAUNCHER_DIR games)
if(NOT OVILANE_CLIP_DIR)
  set(OVILANE_CLIP_DIR ${PROJECT_SOURCE_DIR}/resources)
endif()
# The package build installs the copyright and the changelog itself (debhelper).
option(OVILANE_INSTALL_PACKAGE_DOCS "Install the copyright and the compressed changelog" ON)

# The data folder as the program finds it from its own folder.
file(RELATIVE_PATH _data_from_program /${OVILANE_PROGRAM_DIR} /${OVILANE_DATA_DIR})
if(TARGET ovilane_desktop)
  target_compile_definitions(ovilane_desktop PRIVATE OVILANE_DATA_FROM_PROGRAM="${_data_from_program}")
endif()

# The program loads its module by its full path and links nothing of its
# own: no RUNPATH (Qt's project setup would name a lib/ beside the program).
if(TARGET ovilane)
  set_target_properties(ovilane PROPERTIES INSTALL_RPATH "")
  install(TARGETS ovilane RUNTIME DESTINATION ${OVILANE_PROGRAM_DIR})
endif()
if(TARGET ovilane_clipmodule)
  set_target_properties(ovilane_clipmodule PROPERTIES INSTALL_RPATH "")
  install(TARGETS ovilane_clipmodule LIBRARY DESTINATION ${OVILANE_PROGRAM_DIR})
endif()
list(TRANSFORM OVILANE_CLIPS PREPEND ${OVILANE_CLIP_DIR}/ OUTPUT_VARIABLE _clip_files)
install(FILES ${_clip_files} DESTINATION ${OVILANE_DATA_DIR})

# games/ovilane -> ../lib/games/ovilane/ovilane: relative, so the prefix can move.
install(CODE "
  set(_launchers \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${OVILANE_LAUNCHER_DIR}\")
  file(MAKE_DIRECTORY \"\${_launchers}\")
  file(REMOVE \"\${_launchers}/ovilane\")
  file(CREATE_LINK ../${OVILANE_PROGRAM_DIR}/ovilane \"\${_launchers}/ovilane\" SYMBOLIC)
  message(STATUS \"Installing: \${_launchers}/ovilane -> ../${OVILANE_PROGRAM_DIR}/ovilane\")
")

install(FILES ${PROJECT_SOURCE_DIR}/resources/${OVILANE_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${OVILANE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/hicolor DESTINATION share/icons
        FILES_MATCHING PATTERN "${OVILANE_APP_ID}.png")
install(FILES ${OVILANE_MANPAGE} DESTINATION share/man/man6)
install(FILES ${OVILANE_MANPAGE_RU} DESTINATION share/man/ru/man6 RENAME ovilane.6.gz)
if(OVILANE_INSTALL_PACKAGE_DOCS)
  install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright ${OVILANE_CHANGELOG} DESTINATION share/doc/ovilane)
endif()
