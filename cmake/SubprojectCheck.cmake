# Fails unless another project can take this one in with add_subdirectory: it configures a
# project of its own around the source tree and asks that the program and the application
# library come out whole (a path taken from the outer project's root finds no sources).
# Run as a test: cmake -DSOURCE_DIR=... -DWORK_DIR=... -P this file.
set(_outer ${WORK_DIR}/outer)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${_outer})
file(WRITE ${_outer}/CMakeLists.txt "
cmake_minimum_required(VERSION 3.25)
project(Outer LANGUAGES C CXX)
add_subdirectory(${SOURCE_DIR} trevalle)
get_target_property(_type trevalle_app TYPE)
if(NOT _type STREQUAL STATIC_LIBRARY)
  message(FATAL_ERROR \"the application library has no sources: \${_type}\")
endif()
")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${_outer} -B ${WORK_DIR}/build -G Ninja
                RESULT_VARIABLE _result OUTPUT_VARIABLE _output ERROR_VARIABLE _output)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "Trevalle does not configure inside another project:\n${_output}")
endif()
