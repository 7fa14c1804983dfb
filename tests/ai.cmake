ovilane_add_test(test_evaluation LABEL unit SOURCES ai/test_evaluation.cpp ai/FixedRandom.h LIBS ovilane_ai)
ovilane_add_test(test_fast_rating LABEL unit
  SOURCES ai/test_fast_rating.cpp ai/LiteralEvaluation.cpp ai/LiteralEvaluation.h ai/FixedRandom.h
  LIBS ovilane_ai)
ovilane_add_test(test_computer_player LABEL unit
  SOURCES ai/test_computer_player.cpp game/ScriptedAdvisor.h LIBS ovilane_ai)
target_include_directories(test_computer_player PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/game)
ovilane_add_test(test_selfplay LABEL unit SOURCES ai/test_selfplay.cpp LIBS ovilane_selfplay)
