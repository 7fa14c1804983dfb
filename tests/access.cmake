# What the accessibility bus is told: the board through Qt's interfaces on
# the offscreen platform, and the whole window through the real bus.
ovilane_add_test(test_access_board LABEL access SOURCES access/test_access_board.cpp access/AccessProbe.h view/BoardHost.h
  LIBS ovilane_app)
ovilane_add_test(test_access_window LABEL access SOURCES access/test_access_window.cpp access/AccessProbe.h window/WindowHost.h
  LIBS ovilane_app)
ovilane_add_test(test_access_news LABEL access SOURCES access/test_access_news.cpp LIBS ovilane_app)
