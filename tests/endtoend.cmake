# The whole program in a real X window and on Wayland, the command line, the
# desktop files, the install and the Debian package.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

add_test(NAME desktop_entry_valid
  COMMAND desktop-file-validate ${PROJECT_SOURCE_DIR}/resources/org.ovilane.Ovilane.desktop)
add_test(NAME metainfo_valid
  COMMAND appstreamcli validate --no-net ${PROJECT_SOURCE_DIR}/resources/org.ovilane.Ovilane.metainfo.xml)
add_test(NAME metainfo_release
  COMMAND ${CMAKE_COMMAND} -DMETAINFO=${PROJECT_SOURCE_DIR}/resources/org.ovilane.Ovilane.metainfo.xml
          -DVERSION=${PROJECT_VERSION} -P ${CMAKE_CURRENT_SOURCE_DIR}/resources/metainfo_release.cmake)
# The usage, the version and a display that is not there, in English and
# in Russian, with a bare environment.
add_test(NAME command_line
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/commandline/commandline.py
          $<TARGET_FILE:ovilane> ${PROJECT_VERSION})

# Each run starts its own X server on a free display and its own temp folders,
# so these may run in parallel with everything else.
add_test(NAME endtoend
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/endtoend/endtoend.py play
          --program $<TARGET_FILE:ovilane> --artifacts ${CMAKE_CURRENT_BINARY_DIR}/endtoend-failures)
# Without a window manager nothing activates the window.
add_test(NAME endtoend_bare
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/endtoend/endtoend.py bare
          --program $<TARGET_FILE:ovilane> --artifacts ${CMAKE_CURRENT_BINARY_DIR}/endtoend-failures)
add_test(NAME install_and_start
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/endtoend/endtoend.py install
          --build-dir ${CMAKE_BINARY_DIR} --artifacts ${CMAKE_CURRENT_BINARY_DIR}/endtoend-failures)
# The Debian package, built twice by dpkg-buildpackage from scratch copies
# of the source tree (debian/), about a minute each with four jobs: the
# same package from either. It is built from the sources alone, so the
# sanitizer build's pass leaves it out.
if(NOT OVILANE_SANITIZE)
  add_test(NAME debian_package
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/endtoend/package.py
            --source-dir ${PROJECT_SOURCE_DIR} --version ${PROJECT_VERSION} --jobs 4
            --artifacts ${CMAKE_CURRENT_BINARY_DIR}/endtoend-failures)
  set_tests_properties(debian_package PROPERTIES TIMEOUT 1500 PROCESSORS 4 LABELS package)
endif()
# Under openbox: the window class of the desktop entry, the window icon of
# every installed size, dialogs with a close box only.
add_test(NAME endtoend_desktop
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/endtoend/desktop.py
          --program $<TARGET_FILE:ovilane> --desktop-entry ${PROJECT_SOURCE_DIR}/resources/org.ovilane.Ovilane.desktop
          --icons ${PROJECT_SOURCE_DIR}/resources/icons/hicolor --artifacts ${CMAKE_CURRENT_BINARY_DIR}/endtoend-failures)
# The installed program on a headless Wayland compositor of its own.
add_test(NAME wayland_native
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/endtoend/wayland.py
          --build-dir ${CMAKE_BINARY_DIR} --artifacts ${CMAKE_CURRENT_BINARY_DIR}/endtoend-failures)
# The installed program on weston inside an X display of its own, played
# with a real pointer and keys: the cursors, a move, the dialogs inside the
# window, centred, their frame.
add_test(NAME wayland_input
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/endtoend/waylandinput.py
          --build-dir ${CMAKE_BINARY_DIR} --artifacts ${CMAKE_CURRENT_BINARY_DIR}/endtoend-failures)
# The installed program on sway, headless: its dialogs centred over the game
# there too.
add_test(NAME wayland_sway
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/endtoend/waylandsway.py
          --build-dir ${CMAKE_BINARY_DIR} --artifacts ${CMAKE_CURRENT_BINARY_DIR}/endtoend-failures)
# The installed program read and played through the accessibility bus.
# Debian's AT-SPI bindings belong to the system's own interpreter.
find_program(OVILANE_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
add_test(NAME accessibility_bus
  COMMAND ${OVILANE_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/endtoend/atspi.py --build-dir ${CMAKE_BINARY_DIR})
# The same bus under an English locale: English words, columns A to J, no Cyrillic.
add_test(NAME accessibility_bus_english
  COMMAND ${OVILANE_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/endtoend/atspi.py --build-dir ${CMAKE_BINARY_DIR} --english)
# Played by keys with Orca itself, its speech written down by an output
# module of the test's own.
add_test(NAME screen_reader
  COMMAND ${OVILANE_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/endtoend/orca.py --program $<TARGET_FILE:ovilane>)
set_tests_properties(endtoend endtoend_bare endtoend_desktop install_and_start wayland_native
                     wayland_input wayland_sway accessibility_bus accessibility_bus_english screen_reader PROPERTIES TIMEOUT 300)
# The tiers (see tests/CMakeLists.txt).
set_tests_properties(command_line PROPERTIES LABELS unit)
set_tests_properties(endtoend endtoend_bare endtoend_desktop PROPERTIES LABELS endtoend)
set_tests_properties(wayland_native wayland_input wayland_sway PROPERTIES LABELS wayland)
set_tests_properties(accessibility_bus accessibility_bus_english screen_reader PROPERTIES LABELS access)
set_tests_properties(desktop_entry_valid metainfo_valid metainfo_release install_and_start
                     PROPERTIES LABELS package)
