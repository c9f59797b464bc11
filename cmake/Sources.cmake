# The source lists of the framework's two layers and of the application, for the main build
# and the fuzz build alike. TREVALLE_ROOT is the source tree's root.
# The portable framework, by layer, lowest first.
set(ZARN_LAYERS geometry base graphics scene text toolkit)
# ZARN_<LAYER>_SOURCES holds each layer's units, ZARN_SOURCES all of them.
set(ZARN_SOURCES "")
foreach(_layer IN LISTS ZARN_LAYERS)
  string(TOUPPER ${_layer} _upper)
  file(GLOB ZARN_${_upper}_SOURCES CONFIGURE_DEPENDS ${TREVALLE_ROOT}/Framework/source/${_layer}/*.cpp)
  list(APPEND ZARN_SOURCES ${ZARN_${_upper}_SOURCES})
endforeach()
# The platform layer on Qt 6.
file(GLOB ZARN_QT_SOURCES CONFIGURE_DEPENDS ${TREVALLE_ROOT}/Framework/source/qt/*.cpp)
# The application, its start-up left to the executable.
file(GLOB_RECURSE TREVALLE_APP_SOURCES CONFIGURE_DEPENDS ${TREVALLE_ROOT}/app/*.cpp)
list(FILTER TREVALLE_APP_SOURCES EXCLUDE REGEX "app/window/main\\.cpp$")
