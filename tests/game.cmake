# The rules' tests link the rules only: a scripted advisor stands in for the rating.
ovilane_add_test(test_game LABEL unit SOURCES game/test_game.cpp game/ScriptedAdvisor.h LIBS ovilane_game)
ovilane_add_test(test_turns LABEL unit SOURCES game/test_turns.cpp game/ScriptedAdvisor.h LIBS ovilane_game)
