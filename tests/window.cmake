ovilane_add_test(test_window SOURCES window/test_window.cpp LIBS ovilane_app)
