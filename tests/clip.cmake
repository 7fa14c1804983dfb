# The clip control and its decoder: the committed clips, playing, and the
# refusal of damaged files (tests/clip/broken, also the fuzzing seeds).
ovilane_add_test(test_clip_control LABEL gui SOURCES clip/test_clip_control.cpp LIBS ovilane_clip Qt6::Widgets)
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

# The clip control without its decoder module: a test program in a folder of
# its own, which it fills with missing, broken and wrong modules, then with
# the real one.
add_library(ovilane_not_a_decoder MODULE clip/NotADecoder.cpp)
set_target_properties(ovilane_not_a_decoder PROPERTIES
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/without-decoder/lib)
ovilane_add_test(test_clip_without_decoder LABEL gui SOURCES clip/test_clip_without_decoder.cpp LIBS ovilane_app)
set_target_properties(test_clip_without_decoder PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/without-decoder)
target_compile_definitions(test_clip_without_decoder PRIVATE
  OVILANE_CLIP_DIR="${OVILANE_CLIP_DIR}"
  OVILANE_CLIP_MODULE_FILE="$<TARGET_FILE:ovilane_clipmodule>"
  OVILANE_NOT_A_DECODER_FILE="$<TARGET_FILE:ovilane_not_a_decoder>")
add_dependencies(test_clip_without_decoder ovilane_not_a_decoder ovilane_clips)

# The board's demands on its clips, with the real decoder module.
ovilane_add_test(test_board_clips LABEL gui SOURCES clip/test_board_clips.cpp LIBS ovilane_app)
target_compile_definitions(test_board_clips PRIVATE
  OVILANE_CLIP_DIR="${OVILANE_CLIP_DIR}"
  OVILANE_TEST_CLIPS="${CMAKE_CURRENT_SOURCE_DIR}/clip")
add_dependencies(test_board_clips ovilane_clips)
# The same on a screen of twice the density, with the clips drawn for it.
ovilane_add_test(test_board_clips_2x LABEL gui SOURCES clip/test_board_clips.cpp LIBS ovilane_app ENV "QT_SCALE_FACTOR=2")
target_compile_definitions(test_board_clips_2x PRIVATE
  OVILANE_CLIP_DIR="${OVILANE_CLIP_DIR}"
  OVILANE_TEST_CLIPS="${CMAKE_CURRENT_SOURCE_DIR}/clip")
add_dependencies(test_board_clips_2x ovilane_clips)
