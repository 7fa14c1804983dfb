# The Debian package: `cmake --build build --target package` writes
# ovilane_<version>_<arch>.deb of the install tree (cmake/Install.cmake)
# under /usr. The libraries it needs come from dpkg-shlibdeps.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ovilane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The Ovilane developers <maintainers@ovilane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "board game of copies and jumps for two to five players")
# Wrapped by hand: CPack keeps the lines as they are.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Ovilane is a board game with a Russian interface for two to five players"
  "on a board of ten by ten cells. Each player is a person at the mouse or the"
  "computer, which plays cautiously, normally or aggressively."
  ""
  "A move copies a piece into a neighbouring empty cell or jumps it two cells"
  "away, and every enemy piece touching the landing cell turns to the mover's"
  "colour. The player with the most pieces wins when one player is left or the"
  "board is full.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Recommended: Liberation Sans, which the program takes for the Arial its
# layout is measured in; Qt's Wayland plugin, without which a Wayland
# session runs the game through XWayland with a warning; and Qt's own texts
# in Russian, which the program loads at start but shows nowhere (it sets
# the message boxes' buttons itself).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, qt6-wayland, qt6-translations-l10n")

include(CPack)
