# The sanitizer build's options and leak suppressions (defaults.cpp,
# lsan.supp) linked into every program of the build. Included at the end
# of the top CMakeLists.txt, once every target exists.
file(READ ${CMAKE_CURRENT_LIST_DIR}/lsan.supp _supp)
string(REPLACE "\\" "\\\\" _supp "${_supp}")
string(REPLACE "\"" "\\\"" _supp "${_supp}")
string(REPLACE "\n" "\\n\"\n  \"" _supp "${_supp}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/sanitizers/lsan_suppressions.h
     CONTENT "#pragma once\n// Made from tests/sanitizers/lsan.supp.\nconstexpr char LsanSuppressions[] =\n  \"${_supp}\";\n" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/lsan.supp)

add_library(ovilane_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/defaults.cpp)
target_include_directories(ovilane_sanitizer_defaults PRIVATE ${CMAKE_BINARY_DIR}/sanitizers)

function(ovilane_executables_in dir out)
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(_found)
  foreach(_target IN LISTS _targets)
    get_target_property(_type ${_target} TYPE)
    if(_type STREQUAL "EXECUTABLE")
      list(APPEND _found ${_target})
    endif()
  endforeach()
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_subdir IN LISTS _subdirs)
    ovilane_executables_in(${_subdir} _more)
    list(APPEND _found ${_more})
  endforeach()
  set(${out} ${_found} PARENT_SCOPE)
endfunction()

ovilane_executables_in(${PROJECT_SOURCE_DIR} _executables)
foreach(_executable IN LISTS _executables)
  target_link_libraries(${_executable} PRIVATE ovilane_sanitizer_defaults)
endforeach()
