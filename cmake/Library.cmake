# morvane_library(<folder> [libraries...]) makes the static library morvane_<folder> from every
# source below src/<folder>.
function(morvane_library folder)
  set(target morvane_${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC morvane_headers ${ARGN})
  target_precompile_headers(${target} REUSE_FROM morvane_pch)
  add_dependencies(${target} asset_numbers)
endfunction()

add_library(morvane_headers INTERFACE)
target_include_directories(morvane_headers INTERFACE ${PROJECT_SOURCE_DIR}/src
                                                     ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(morvane_headers INTERFACE fmt::fmt)

# The standard headers that nearly every file needs, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch.cpp CONTENT "")
add_library(morvane_pch OBJECT ${PROJECT_BINARY_DIR}/pch.cpp)
target_link_libraries(morvane_pch PUBLIC morvane_headers)
target_precompile_headers(
  morvane_pch PRIVATE
  <algorithm> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numbers>
  <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <fmt/core.h>)
