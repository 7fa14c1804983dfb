# The clip control and its decoder: the committed clips, playing, and the
# refusal of damaged files (tests/clip/broken, also the fuzzing seeds).
ovilane_add_test(test_clip_control SOURCES clip/test_clip_control.cpp LIBS ovilane_clip Qt6::Widgets)
target_compile_definitions(test_clip_control PRIVATE
  OVILANE_TEST_CLIPS="${CMAKE_CURRENT_SOURCE_DIR}/clip")
add_dependencies(test_clip_control ovilane_clips)

# A bounded fuzzing run of the decoder (45 s after its build), with clang's
# libFuzzer and sanitizers in a build folder of its own.
find_program(OVILANE_CLANGXX clang++)
if(OVILANE_CLANGXX)
  add_test(NAME fuzz_clips COMMAND ${CMAKE_SOURCE_DIR}/scripts/fuzz-clips.sh ${CMAKE_BINARY_DIR}/fuzz 45)
  set_tests_properties(fuzz_clips PROPERTIES TIMEOUT 600 LABELS fuzz)
endif()
