#pragma once

#include <span>

#include "floorgen/floor_plan.h"
#include "runtime/paths/path_grid.h"

namespace mv {

// Passes that the main generator does without. Those that fail throw `GenerationError`.

/// Packs rooms and roads, but carves nothing: it marks the start on the level grid that the plan
/// already holds, then decorates and centres that.
void GT_Morvane(FloorPlan& plan);

/// Puts the stairs beside the two candidates, one of each stack, that are the longest walk apart.
/// Candidates lie at least one cell inside the map, and the top of a stack is its back.
void Place_Exits_old(GridArray& level, std::span<const Cell> first, std::span<const Cell> second,
                     rt::Random& random);

/// Walls a main room off from the rooms that it touches and leaves doors where they fit. The room
/// gives up those cells.
void Wall_And_Door_In_Main(FloorPlan& plan, Room& room);

/// Marks the player's start on the first cell of plain ground.
void place_decend(GridArray& level, const FloorLook& look);

/// Floods a rectangle of plain ground round each peak of `values`.
void Loot_N_Monsters(FloorPlan& plan, const Grid<double>& values);
/// Floods the cell's region, unless its value is too low for the floor or the place is unfit.
void place_something(FloorPlan& plan, Cell cell, double value, const Grid<int>& regions);

/// Open only on the rims of the rooms and on the map's outer ring.
rt::PathGrid mp_grid_custom_wallin(const Grid<int>& room_ids);

/// Whether a road on this cell would complete a block of two by two.
bool skeleton_fix(const Grid<std::uint8_t>& skeleton, Cell cell);

/// The temple and the ash caves, without creatures.
FloorLook Genmap_0();
FloorLook Genmap_1();

/// Reseeds from a wide range that grows with the depth.
void Randomize_Room(const FloorRequest& request, rt::Random& random);

}  // namespace mv
