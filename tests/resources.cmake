# The pictures inside the program, that they are exactly what the
# description draws, and that the generator still writes the committed files.
ovilane_add_test(test_resources LABEL unit SOURCES resources/test_resources.cpp LIBS ovilane_resources ovilane_art Qt6::Gui)
target_compile_definitions(test_resources PRIVATE
  OVILANE_RESOURCES="${OVILANE_CLIP_DIR}"
  OVILANE_TEST_CLIPS="${CMAKE_CURRENT_SOURCE_DIR}/clip"
  OVILANE_GENERATOR="$<TARGET_FILE:ovilane_generate>")
add_dependencies(test_resources ovilane_generate)
