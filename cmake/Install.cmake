# Installed like a desktop game: the program, its clip decoder module and
# its two clips (at 1x, 1.5x and 2x) share one folder (the program loads the module from its own
# folder, makes that the current directory and opens the clips from there),
# a launcher where Debian puts games links to it, and the desktop entry, the
# metainfo, the icons, the manual page and the licence go where desktops and
# tools look for them. The Debian package (cmake/Package.cmake) is this same
# tree under /usr.

set(OVILANE_APP_ID org.ovilane.Ovilane)
set(OVILANE_PROGRAM_DIR lib/games/ovilane)
set(OVILANE_LAUNCHER_DIR games)
if(NOT OVILANE_CLIP_DIR)
  set(OVILANE_CLIP_DIR ${PROJECT_SOURCE_DIR}/resources)
endif()

if(TARGET ovilane)
  install(TARGETS ovilane RUNTIME DESTINATION ${OVILANE_PROGRAM_DIR})
endif()
if(TARGET ovilane_clipmodule)
  install(TARGETS ovilane_clipmodule LIBRARY DESTINATION ${OVILANE_PROGRAM_DIR})
endif()
list(TRANSFORM OVILANE_CLIPS PREPEND ${OVILANE_CLIP_DIR}/ OUTPUT_VARIABLE _clip_files)
install(FILES ${_clip_files} DESTINATION ${OVILANE_PROGRAM_DIR})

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
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright ${OVILANE_CHANGELOG} DESTINATION share/doc/ovilane)
