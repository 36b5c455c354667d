# How our libraries and programs are made.

add_library(morvane_headers INTERFACE)
target_include_directories(morvane_headers INTERFACE ${PROJECT_SOURCE_DIR}/src
                                                     ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(morvane_headers INTERFACE fmt::fmt)

# The standard headers that nearly every file needs.
set(morvane_common_headers
    <algorithm> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numbers>
    <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/core.h>)

# morvane_precompiled(<name> [headers...]) compiles the common headers and those given, once.
function(morvane_precompiled name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PUBLIC morvane_headers)
  target_precompile_headers(${name} PRIVATE ${morvane_common_headers} ${ARGN})
endfunction()

morvane_precompiled(morvane_pch)

# morvane_library(<folder> [libraries...]) makes the static library morvane_<folder> from every
# source below src/<folder>.
function(morvane_library folder)
  set(target morvane_${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE morvane_headers ${ARGN})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC morvane_headers ${ARGN})
  target_precompile_headers(${target} REUSE_FROM morvane_pch)
  if(NOT folder STREQUAL "runtime")
    add_dependencies(${target} asset_numbers)
  endif()
endfunction()

# morvane_program(<name> [sources...]) makes an executable that runs on the baked assets.
function(morvane_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE morvane_headers)
  add_dependencies(${name} asset_numbers assets)
  if(MORVANE_SANITIZERS)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_shims.cpp)
  endif()
endfunction()
