#pragma once

// Feature rooms that are built by rule, not drawn. They have no entry markers: see "joining.h".

#include <span>

#include "core/grids/level_grid.h"
#include "floorgen/floor_look.h"
#include "floorgen/shapes.h"

namespace mv {

/// What a template builds from.
struct RoomOrder {
  Side entered_from;
  const FloorLook& look;
  rt::Random& random;
};
using RoomTemplate = GridArray (*)(const RoomOrder& order);

// With a start for the player.
GridArray STR_Room(const RoomOrder& order);
GridArray Test_Room(const RoomOrder& order);
GridArray Flora_Demora_Room(const RoomOrder& order);
GridArray Tutorial_Room(const RoomOrder& order);
GridArray Anvil_Room_new(const RoomOrder& order);

GridArray Hidden_Room(const RoomOrder& order);
GridArray Anvil_Room(const RoomOrder& order);
GridArray Spikey_Room(const RoomOrder& order);
GridArray Empty_Room(const RoomOrder& order);
GridArray Lava_Room(const RoomOrder& order);
GridArray Treasure_Room(const RoomOrder& order);
GridArray Pit_Room(const RoomOrder& order);
GridArray Hallway(const RoomOrder& order);
GridArray Trap_Room(const RoomOrder& order);
GridArray Decend_Room(const RoomOrder& order);
GridArray Ascend_Room(const RoomOrder& order);

struct Feature {
  RoomTemplate made_by;
  GridArray room;
};
/// Shuffles the templates, of which there is at least one, and builds the first.
Feature get_feature(std::span<RoomTemplate> templates, const RoomOrder& order);

/// Gives each cell one of the four grounds from `Tile::grey_slabs` on.
void grid_pick_ground(Grid<int>& grid, const Region& region, rt::Random& random);

/// Mostly big rooms, with the odd triangle and circle, in the form of a level's profile.
LevelProfile rp_standard();

}  // namespace mv
