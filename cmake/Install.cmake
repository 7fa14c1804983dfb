# Installed like a desktop game: the program, its clip decoder module and
# its two clips share one folder (the program loads the module from its own
# folder, makes that the current directory and opens the clips from there),
# a launcher on the path links to it, and the desktop
# entry, the metainfo and the icons go where desktops look for them.

set(OVILANE_APP_ID org.ovilane.Ovilane)
set(OVILANE_PROGRAM_DIR lib/ovilane)
if(NOT OVILANE_CLIP_DIR)
  set(OVILANE_CLIP_DIR ${PROJECT_SOURCE_DIR}/resources)
endif()

if(TARGET ovilane)
  install(TARGETS ovilane RUNTIME DESTINATION ${OVILANE_PROGRAM_DIR})
endif()
if(TARGET ovilane_clipmodule)
  install(TARGETS ovilane_clipmodule LIBRARY DESTINATION ${OVILANE_PROGRAM_DIR})
endif()
install(FILES ${OVILANE_CLIP_DIR}/allColors.avi ${OVILANE_CLIP_DIR}/allSelected.avi
        DESTINATION ${OVILANE_PROGRAM_DIR})

# bin/ovilane -> ../lib/ovilane/ovilane: relative, so the prefix can move.
install(CODE "
  set(_bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${_bin}\")
  file(REMOVE \"\${_bin}/ovilane\")
  file(CREATE_LINK ../${OVILANE_PROGRAM_DIR}/ovilane \"\${_bin}/ovilane\" SYMBOLIC)
  message(STATUS \"Installing: \${_bin}/ovilane -> ../${OVILANE_PROGRAM_DIR}/ovilane\")
")

install(FILES ${PROJECT_SOURCE_DIR}/resources/${OVILANE_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${OVILANE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/hicolor DESTINATION share/icons
        FILES_MATCHING PATTERN "${OVILANE_APP_ID}.png")
