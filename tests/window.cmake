ovilane_add_test(test_window SOURCES window/test_window.cpp LIBS ovilane_app)
ovilane_add_test(test_turn_timing SOURCES window/test_turn_timing.cpp window/WindowHost.h LIBS ovilane_app)
ovilane_add_test(test_monkey SOURCES window/test_monkey.cpp window/WindowHost.h LIBS ovilane_app)
ovilane_add_test(test_window_keys SOURCES window/test_window_keys.cpp window/WindowHost.h LIBS ovilane_app)
