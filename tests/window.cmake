ovilane_add_test(test_window LABEL gui SOURCES window/test_window.cpp LIBS ovilane_app)
ovilane_add_test(test_turn_timing LABEL gui SOURCES window/test_turn_timing.cpp window/WindowHost.h LIBS ovilane_app)
ovilane_add_test(test_monkey LABEL gui SOURCES window/test_monkey.cpp window/WindowHost.h LIBS ovilane_app)
