# The metainfo's newest release is the project's version.
#   cmake -DMETAINFO=FILE -DVERSION=X.Y.Z -P metainfo_release.cmake
file(READ "${METAINFO}" text)
if(NOT text MATCHES "<releases>[ \t\r\n]*<release version=\"([^\"]*)\" date=\"([0-9-]+)\"")
  message(FATAL_ERROR "${METAINFO}: no release with a version and a date opens <releases>")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${METAINFO}: the newest release is ${CMAKE_MATCH_1}, the project is ${VERSION}")
endif()
message(STATUS "release ${CMAKE_MATCH_1} of ${CMAKE_MATCH_2}: ok")
