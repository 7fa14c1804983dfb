# The clip control and its decoder: the committed clips, playing, and the
# refusal of damaged files (tests/clip/broken, also the fuzzing seeds).
ovilane_add_test(test_clip_control SOURCES clip/test_clip_control.cpp LIBS ovilane_clip Qt6::Widgets)
target_compile_definitions(test_clip_control PRIVATE
  OVILANE_BROKEN_CLIPS="${CMAKE_CURRENT_SOURCE_DIR}/clip/broken")
add_dependencies(test_clip_control ovilane_clips)
