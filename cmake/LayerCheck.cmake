cmake_policy(SET CMP0057 NEW)
# Fails when a unit includes a header of a higher layer than its own, unless the arrow is one
# the design makes and ARCHITECTURE.md names (the UPWARD lists below).
# A framework unit's layer is its folder under Framework/source; a header in Framework/ZarnHdr
# has the layer of the unit of the same name, and a header without a unit has the layer
# FRAMEWORK_HEADER_LAYERS gives it (one it lacks is itself a fault). An application file's
# layer is its folder under app/.
# Runs as a test: cmake -DSOURCE_DIR=... -P this file.

# Lowest first.
set(FRAMEWORK_LAYERS base geometry graphics scene text toolkit)
set(APP_LAYERS measure colours rules shapes figures paths obstacles course dialogs coursedialogs window)

# "header:layer" for each framework header without a unit of its own (the platform layer
# defines what those of the higher layers declare).
set(FRAMEWORK_HEADER_LAYERS
  Check:base Color:base Event:base PlatformString:base SourceLocValue:base TextCompare:base
  Screen:geometry SubshapeTransform:geometry
  MemberSubshape:graphics PrintJob:graphics
  KeyCode:toolkit Platform:toolkit PlatformApp:toolkit ViewHost:toolkit)

# "from>to": the upward arrows the design makes.
set(FRAMEWORK_UPWARD
  base>toolkit)        # the error report and the web access show a message box
set(APP_UPWARD
  obstacles>dialogs    # an obstacle moves its values into its dialog
  paths>dialogs)       # a number, line or path moves its values into its dialog; a built kind makes its dialog

function(layer_index list layer out)
  list(FIND ${list} ${layer} _index)
  set(${out} ${_index} PARENT_SCOPE)
endfunction()

set(_violations "")

# The framework: map each unit's name to its layer.
foreach(_layer IN LISTS FRAMEWORK_LAYERS)
  file(GLOB _units ${SOURCE_DIR}/Framework/source/${_layer}/*.cpp)
  foreach(_unit IN LISTS _units)
    get_filename_component(_stem ${_unit} NAME_WE)
    set(_layer_of_${_stem} ${_layer})
  endforeach()
endforeach()
foreach(_entry IN LISTS FRAMEWORK_HEADER_LAYERS)
  string(REPLACE ":" ";" _entry ${_entry})
  list(GET _entry 0 _stem)
  list(GET _entry 1 _layer)
  set(_layer_of_${_stem} ${_layer})
  set(_header_without_unit_${_stem} ${_layer})
endforeach()
file(GLOB _all_headers ${SOURCE_DIR}/Framework/ZarnHdr/*.h)
foreach(_header IN LISTS _all_headers)
  get_filename_component(_stem ${_header} NAME_WE)
  if(NOT DEFINED _layer_of_${_stem})
    file(RELATIVE_PATH _rel ${SOURCE_DIR} ${_header})
    list(APPEND _violations "${_rel} has no unit and no layer in FRAMEWORK_HEADER_LAYERS")
  endif()
endforeach()
foreach(_layer IN LISTS FRAMEWORK_LAYERS)
  file(GLOB _files ${SOURCE_DIR}/Framework/source/${_layer}/*.cpp ${SOURCE_DIR}/Framework/source/${_layer}/*.inc)
  set(_headers "")
  foreach(_header IN LISTS _all_headers)
    get_filename_component(_stem ${_header} NAME_WE)
    if("${_header_without_unit_${_stem}}" STREQUAL _layer)
      list(APPEND _headers ${_header})
    endif()
  endforeach()
  foreach(_file IN LISTS _files)
    get_filename_component(_stem ${_file} NAME_WE)
    if(EXISTS ${SOURCE_DIR}/Framework/ZarnHdr/${_stem}.h)
      list(APPEND _headers ${SOURCE_DIR}/Framework/ZarnHdr/${_stem}.h)
    endif()
  endforeach()
  layer_index(FRAMEWORK_LAYERS ${_layer} _from)
  foreach(_file IN LISTS _files _headers)
    file(STRINGS ${_file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+\\.h\"")
    foreach(_line IN LISTS _lines)
      string(REGEX REPLACE ".*\"([A-Za-z0-9_]+)\\.h\".*" "\\1" _included ${_line})
      if(NOT DEFINED _layer_of_${_included})
        continue()
      endif()
      set(_to_layer ${_layer_of_${_included}})
      layer_index(FRAMEWORK_LAYERS ${_to_layer} _to)
      if(_to GREATER _from AND NOT "${_layer}>${_to_layer}" IN_LIST FRAMEWORK_UPWARD)
        file(RELATIVE_PATH _rel ${SOURCE_DIR} ${_file})
        list(APPEND _violations "${_rel} (${_layer}) includes ${_included}.h (${_to_layer})")
      endif()
    endforeach()
  endforeach()
endforeach()

# The application: a file's layer is its folder.
foreach(_layer IN LISTS APP_LAYERS)
  file(GLOB_RECURSE _files ${SOURCE_DIR}/app/${_layer}/*.cpp ${SOURCE_DIR}/app/${_layer}/*.h)
  layer_index(APP_LAYERS ${_layer} _from)
  foreach(_file IN LISTS _files)
    file(STRINGS ${_file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
    foreach(_line IN LISTS _lines)
      string(REGEX REPLACE ".*\"([a-z]+)/.*" "\\1" _to_layer ${_line})
      layer_index(APP_LAYERS ${_to_layer} _to)
      if(_to GREATER _from AND NOT "${_layer}>${_to_layer}" IN_LIST APP_UPWARD)
        file(RELATIVE_PATH _rel ${SOURCE_DIR} ${_file})
        list(APPEND _violations "${_rel} (${_layer}) includes from ${_to_layer}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(_violations)
  list(JOIN _violations "\n  " _report)
  message(FATAL_ERROR "Includes against the layers:\n  ${_report}")
endif()
message(STATUS "Every include runs downwards or along a named upward arrow")
