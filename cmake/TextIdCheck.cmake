# Fails when the code asks for a text by a bare number, GetString(2472) or FormatString(2035,
# ...), in place of the text's name (UiText::...), which stands only in the text tables.
# Runs as a test: cmake -DSOURCE_DIR=... -P this file.
cmake_policy(SET CMP0007 NEW)

file(GLOB_RECURSE _files ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/app/*.h
                         ${SOURCE_DIR}/Framework/*.cpp ${SOURCE_DIR}/Framework/*.h)
set(_violations "")
foreach(_file IN LISTS _files)
  file(STRINGS ${_file} _lines REGEX "(GetString|FormatString|CStringTable::GetText)\\([ \t]*[0-9]")
  foreach(_line IN LISTS _lines)
    string(REGEX MATCH "(GetString|FormatString|CStringTable::GetText)\\([ \t]*[0-9]+" _call "${_line}")
    if(_call)
      file(RELATIVE_PATH _rel ${SOURCE_DIR} ${_file})
      list(APPEND _violations "${_rel}: ${_call}")
    endif()
  endforeach()
endforeach()

if(_violations)
  list(JOIN _violations "\n  " _report)
  message(FATAL_ERROR "Texts asked for by number instead of by name:\n  ${_report}")
endif()
message(STATUS "Every text is asked for by its name")
