#pragma once

// Builds a floor by chaining hand-made rooms, doorway to doorway, from the rim inward.

#include "altgen/features/feature_set.h"
#include "floorgen/floor_plan.h"

namespace mv {

struct FeatureFloor {
  GridArray level;
  int attempts = 0;  ///< a pass that leaves out an essential room is thrown away
};

/// Equal arguments give equal floors. Throws `GenerationError` when the rooms cannot make one.
FeatureFloor make_feature_floor(const FloorRequest& request, FeatureSet set);
/// From the floor's own feature set.
FeatureFloor make_feature_floor(std::int64_t seed, int floor_level);

/// Builds the floor that the run stands on. It also gives the floor in play its look, and the depth
/// of the walls for an explored map. Failure is fatal.
GridArray GT_Dungeon();

}  // namespace mv
