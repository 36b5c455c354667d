#pragma once

#include "floorgen/floor_plan.h"

namespace mv {

/// Builds the plan's level grid, in place, with the generation type in use.
void Generation_Type(FloorPlan& plan);
/// The open plains: a generation type that keeps the usual `border_depth` and builds nothing.
void GT_Plains(FloorPlan& plan);

/// Dresses a floor as the plant boss's garden.
void Flora_Demora_Genmaps(FloorLook& look);

}  // namespace mv
