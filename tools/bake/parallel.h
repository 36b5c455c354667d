#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// How many workers a step may keep busy: the build's own job count, which `cmake --build` takes
/// from CMAKE_BUILD_PARALLEL_LEVEL and its commands inherit, or else one a core.
std::size_t build_jobs();

/// Calls `job` with 0 to `count` - 1 on `build_jobs()` workers, and passes on what it throws.
void in_parallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace bake
