cmake_policy(SET CMP0057 NEW)
# Fails when the portable framework calls something the platform layer defines that the seam
# header does not name: every symbol PORTABLE_LIBRARY leaves undefined and PLATFORM_LIBRARY
# defines must appear, by its qualified name, in SEAM_HEADER.
# Runs as a test: cmake -DNM=<nm> -DPORTABLE_LIBRARY=<libzarn.a> -DPLATFORM_LIBRARY=<libzarn_qt.a>
#   -DSEAM_HEADER=<Platform.h> -P this file
function(read_symbols library options pattern result)
  execute_process(COMMAND ${NM} -C ${options} ${library} OUTPUT_VARIABLE _output RESULT_VARIABLE _status)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${library}")
  endif()
  string(REPLACE "\n" ";" _lines "${_output}")
  set(_symbols "")
  foreach(_line IN LISTS _lines)
    if(_line MATCHES "${pattern}")
      list(APPEND _symbols "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _symbols)
  set(${result} ${_symbols} PARENT_SCOPE)
endfunction()

read_symbols(${PORTABLE_LIBRARY} --undefined-only "^ +U (.+)$" _needed)
# Only strong definitions: inline functions and templates are defined weakly on both sides.
read_symbols(${PLATFORM_LIBRARY} --defined-only "^[0-9a-f]+ [TDBR] (.+)$" _defined)
file(READ ${SEAM_HEADER} _seam)
set(_unlisted "")
foreach(_symbol IN LISTS _needed)
  if(NOT _symbol IN_LIST _defined)
    continue()
  endif()
  # The name without its parameters and ABI tag.
  string(REGEX REPLACE "\\(.*$" "" _name "${_symbol}")
  string(REPLACE "[abi:cxx11]" "" _name "${_name}")
  string(FIND "${_seam}" "${_name}" _at)
  if(_at EQUAL -1)
    list(APPEND _unlisted "${_name}")
  endif()
endforeach()
if(_unlisted)
  list(JOIN _unlisted "\n  " _report)
  message(FATAL_ERROR "The platform layer defines calls of the portable framework that ${SEAM_HEADER} does not name:\n  ${_report}")
endif()
