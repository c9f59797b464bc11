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
# The application's texts, which the framework's string table asks for (GetApplicationTexts).
# Every program of the application links this unit itself, not from a library: from a library
# the framework's stand-in, which gives no texts, could be taken first.
set(TREVALLE_APP_TEXTS_SOURCE ${TREVALLE_ROOT}/app/measure/AppTexts.cpp)
list(REMOVE_ITEM TREVALLE_APP_SOURCES ${TREVALLE_APP_TEXTS_SOURCE})
