ovilane_add_test(test_board_drawing SOURCES view/test_board_drawing.cpp view/BoardHost.h LIBS ovilane_view)
ovilane_add_test(test_board_play SOURCES view/test_board_play.cpp view/BoardHost.h LIBS ovilane_view)
ovilane_add_test(test_board_hidpi SOURCES view/test_board_hidpi.cpp view/BoardHost.h LIBS ovilane_view
  ENV "QT_SCALE_FACTOR=2")
# The same board between the art's scales: 1.5x draws at half pixels.
ovilane_add_test(test_board_hidpi_1_5x SOURCES view/test_board_hidpi.cpp view/BoardHost.h LIBS ovilane_view
  ENV "QT_SCALE_FACTOR=1.5")
# Three screens of the ratios 1, 2 and 1.25, and a window that moves between them.
ovilane_add_test(test_board_screens SOURCES view/test_board_screens.cpp view/BoardHost.h LIBS ovilane_view)
target_compile_definitions(test_board_screens PRIVATE
  OVILANE_SCREENS="${CMAKE_CURRENT_SOURCE_DIR}/view/three-screens.json")
# The board by keys, at 1x and between and at the art's scales.
ovilane_add_test(test_board_keys SOURCES view/test_board_keys.cpp view/BoardHost.h LIBS ovilane_view)
ovilane_add_test(test_board_keys_1_5x SOURCES view/test_board_keys.cpp view/BoardHost.h LIBS ovilane_view
  ENV "QT_SCALE_FACTOR=1.5")
ovilane_add_test(test_board_keys_2x SOURCES view/test_board_keys.cpp view/BoardHost.h LIBS ovilane_view
  ENV "QT_SCALE_FACTOR=2")
