ovilane_add_test(test_window SOURCES window/test_window.cpp LIBS ovilane_app)
ovilane_add_test(test_turn_timing SOURCES window/test_turn_timing.cpp window/WindowHost.h LIBS ovilane_app)
ovilane_add_test(test_monkey SOURCES window/test_monkey.cpp window/WindowHost.h LIBS ovilane_app)
# The window's layout in every size, at 1x and on a screen of twice the density.
ovilane_add_test(test_layout SOURCES window/test_layout.cpp window/WindowHost.h LIBS ovilane_app)
ovilane_add_test(test_layout_2x SOURCES window/test_layout.cpp window/WindowHost.h LIBS ovilane_app
  ENV "QT_SCALE_FACTOR=2")
