#pragma once

#include "floorgen/floor_plan.h"

// The two load stages that turn a finished level grid into the floor in play.

namespace mv {

/// Makes the treasure chests, then replays the floor's edit log. A chest that the log removes has
/// still rolled its contents, so the others hold the same on every visit.
void room_load(FloorPlan& plan);

/// Fills the live grids and makes the player, the objects and the creatures' records. The plan is
/// left without its level grid.
void grid_to_room(FloorPlan& plan);

}  // namespace mv
