# The program in the user's language, and the catalogues complete.

# Writes every text the window, the settings and the accessibility tree
# show, the quit question and an announcement, in the locale it runs under.
add_executable(ovilane-words-probe l10n/WordsProbe.cpp)
target_link_libraries(ovilane-words-probe PRIVATE ovilane_app)
ovilane_add_test(test_languages LABEL gui OWN_LANGUAGE SOURCES l10n/test_languages.cpp LIBS Qt6::Core)
target_compile_definitions(test_languages PRIVATE OVILANE_WORDS_PROBE="$<TARGET_FILE:ovilane-words-probe>"
                                                  OVILANE_PROGRAM="$<TARGET_FILE:ovilane>")
add_dependencies(test_languages ovilane-words-probe ovilane)

# Every source text has a finished translation in every catalogue, and the
# catalogues hold nothing the sources no longer say: lupdate, run on the
# sources into copies of the catalogues, finds nothing to add or drop.
add_test(NAME catalogues_complete
  COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DCATALOGUES=${PROJECT_SOURCE_DIR}/l10n
          "-DSOURCES=${OVILANE_WORDED_SOURCES}" "-DOPTIONS=${OVILANE_LUPDATE_OPTIONS}"
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/catalogues-check -P ${CMAKE_CURRENT_SOURCE_DIR}/l10n/catalogues_complete.cmake)
set_tests_properties(catalogues_complete PROPERTIES LABELS unit)
