ovilane_add_test(test_window LABEL gui SOURCES window/test_window.cpp LIBS ovilane_app)
ovilane_add_test(test_turn_timing LABEL gui SOURCES window/test_turn_timing.cpp window/WindowHost.h LIBS ovilane_app)
ovilane_add_test(test_monkey LABEL gui SOURCES window/test_monkey.cpp window/WindowHost.h LIBS ovilane_app)
# The window's layout in every size, at 1x and on a screen of twice the density.
ovilane_add_test(test_layout LABEL gui SOURCES window/test_layout.cpp window/WindowHost.h LIBS ovilane_app)
ovilane_add_test(test_layout_2x LABEL gui SOURCES window/test_layout.cpp window/WindowHost.h LIBS ovilane_app
  ENV "QT_SCALE_FACTOR=2")
ovilane_add_test(test_window_keys LABEL gui SOURCES window/test_window_keys.cpp window/WindowHost.h LIBS ovilane_app)
# The window and the settings dialog in Russian, pixel for pixel as designed at 1x.
ovilane_add_test(test_window_pixels LABEL gui SOURCES window/test_window_pixels.cpp window/WindowHost.h LIBS ovilane_app)
target_include_directories(test_window_pixels PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/ai)
target_compile_definitions(test_window_pixels PRIVATE OVILANE_WINDOW_REFERENCES="${CMAKE_CURRENT_SOURCE_DIR}/window")
