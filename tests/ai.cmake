ovilane_add_test(test_evaluation SOURCES ai/test_evaluation.cpp ai/FixedRandom.h LIBS ovilane_ai)
