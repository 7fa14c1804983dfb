ovilane_add_test(test_board_drawing LABEL gui SOURCES view/test_board_drawing.cpp view/BoardHost.h LIBS ovilane_app)
ovilane_add_test(test_board_play LABEL gui SOURCES view/test_board_play.cpp view/BoardHost.h LIBS ovilane_app)
# Six screens of the ratios 1 to 2.5, the board moved to each.
ovilane_add_test(test_board_hidpi LABEL gui SOURCES view/test_board_hidpi.cpp view/BoardHost.h LIBS ovilane_app)
target_compile_definitions(test_board_hidpi PRIVATE
  OVILANE_SCREENS="${CMAKE_CURRENT_SOURCE_DIR}/view/ratio-screens.json"
  OVILANE_BOARD_1X="${CMAKE_CURRENT_SOURCE_DIR}/view/board-1x.png")
# Three screens of the ratios 1, 2 and 1.25, and a window that moves between them.
ovilane_add_test(test_board_screens LABEL gui SOURCES view/test_board_screens.cpp view/BoardHost.h LIBS ovilane_app)
target_compile_definitions(test_board_screens PRIVATE
  OVILANE_SCREENS="${CMAKE_CURRENT_SOURCE_DIR}/view/three-screens.json")
# The board by keys, at 1x and between and at the art's scales.
ovilane_add_test(test_board_keys LABEL gui SOURCES view/test_board_keys.cpp view/BoardHost.h LIBS ovilane_app)
ovilane_add_test(test_board_keys_1_5x LABEL gui SOURCES view/test_board_keys.cpp view/BoardHost.h LIBS ovilane_app
  ENV "QT_SCALE_FACTOR=1.5")
ovilane_add_test(test_board_keys_2x LABEL gui SOURCES view/test_board_keys.cpp view/BoardHost.h LIBS ovilane_app
  ENV "QT_SCALE_FACTOR=2")
