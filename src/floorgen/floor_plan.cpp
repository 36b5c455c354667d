#include "floorgen/floor_plan.h"

namespace mv {
namespace {

/// Takes a second attempt far from the seeds of the run's other floors.
constexpr std::uint64_t attempt_stride = 0xd1b54a32d192ed03;

std::int64_t seed_of_attempt(const FloorRequest& request, int attempt) {
  const std::uint64_t first = static_cast<std::uint64_t>(request.seed) + request.floor_level;
  return static_cast<std::int64_t>(first + attempt_stride * (attempt - 1));
}

}  // namespace

FloorPlan::FloorPlan(const FloorRequest& wanted, int attempt_number)
    : request(wanted), attempt(attempt_number), random(seed_of_attempt(request, attempt)) {}

}  // namespace mv
