ovilane_add_test(test_game LABEL unit SOURCES game/test_game.cpp LIBS ovilane_game)
ovilane_add_test(test_turns LABEL unit SOURCES game/test_turns.cpp LIBS ovilane_game)
