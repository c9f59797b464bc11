cmake_policy(SET CMP0057 NEW)
# Fails when a file outside the platform layer includes a Qt header, by Qt's name for it
# (<QString>, <QtCore/...>, <qstring.h>) or through the platform layer's folder ("qt/...").
# The platform layer is Framework/source/qt/ and the application's glue files listed in
# TREVALLE_QT_GLUE; the tests and benchmarks of the platform layer live in folders named qt/.
# The compiler stops most leaks, since the other files build without Qt's include paths; this
# check is the second line.
# Runs at configure time (include) and as a test (cmake -DSOURCE_DIR=... -P this file).
if(NOT DEFINED SOURCE_DIR)
  get_filename_component(SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/QtGlue.cmake)
file(GLOB_RECURSE _qt_scan
  ${SOURCE_DIR}/Framework/*.h ${SOURCE_DIR}/Framework/*.cpp
  ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp
  ${SOURCE_DIR}/tests/*.h ${SOURCE_DIR}/tests/*.cpp
  ${SOURCE_DIR}/bench/*.h ${SOURCE_DIR}/bench/*.cpp)
set(_qt_header "Q[A-Za-z0-9]+|Qt[A-Za-z0-9]+/[^>\"]*|q[a-z0-9_]+\\.h|([^>\"]*/)?qt/[^>\"]*")
set(_qt_offenders "")
foreach(_f IN LISTS _qt_scan)
  file(RELATIVE_PATH _rel ${SOURCE_DIR} ${_f})
  if(_rel MATCHES "^Framework/source/qt/" OR _rel MATCHES "^(tests|bench)/(.*/)?qt/" OR _rel MATCHES "^tests/inputs/")
    continue()
  endif()
  if(_rel IN_LIST TREVALLE_QT_GLUE)
    continue()
  endif()
  file(STRINGS ${_f} _hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${_qt_header})[>\"]")
  if(_hits)
    list(APPEND _qt_offenders ${_rel})
  endif()
endforeach()
if(_qt_offenders)
  message(FATAL_ERROR "Qt headers included outside the platform layer: ${_qt_offenders}")
endif()
