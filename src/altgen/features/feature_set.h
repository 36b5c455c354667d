#pragma once

#include <initializer_list>
#include <vector>

#include "core/grids/level_grid.h"

namespace mv {

/// The hand-made rooms in assets/rooms/.
enum class RoomKey { stairs_up = 0, stairs_down = 1, guard_hall = 5, cistern = 6 };

/// What a floor of feature rooms is made of.
struct FeatureSet {
  int default_ground = Tile::none;
  int default_walls = Tile::none;
  std::vector<GridArray> features;
  std::vector<GridArray> Essential_FE;    ///< the floor holds each of these once
  std::vector<rt::ObjectId> entity_list;  ///< repeated for weight
};

/// Every floor has the same set so far.
FeatureSet set_features(int floor_level);
FeatureSet FL_lvl1();

/// Read anew at each call. A file that cannot be read is fatal.
GridArray get_room(RoomKey key);
void add_rooms(std::vector<GridArray>& list, std::initializer_list<RoomKey> keys);
/// Puts the room's layers in one row of a table, which grows to hold it.
std::vector<GridArray>& add_room(RoomKey key, std::vector<GridArray>& table, std::size_t row);

}  // namespace mv
