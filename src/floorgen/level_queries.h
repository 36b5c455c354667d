#pragma once

#include <optional>

#include "core/grids/level_grid.h"
#include "core/objects.h"
#include "runtime/paths/path_grid.h"

namespace mv {

/// The object layer's code for an empty cell.
inline constexpr int no_object = 0;
/// The player's number, as a mark for where the floor begins. No pass or edit overwrites it.
inline constexpr int start_mark = code_of(Obj::player);

/// Locked or not.
inline bool is_door(int code) {
  return code != no_object && object_is_related(object_of(code), Obj::door);
}
constexpr bool is_stairs(int code) {
  return code == code_of(Obj::ascend) || code == code_of(Obj::decend);
}

/// Where the player stands on arriving by the given stairs; none when the level lacks them.
std::optional<Cell> landing_of(const GridArray& level, rt::ObjectId stairs);

/// Blocked wherever the layer is not 0.
rt::PathGrid blocked_by(const Grid<int>& layer);
/// Blocked wherever the layer is 0.
rt::PathGrid only_through(const Grid<int>& layer);
inline rt::PathGrid mp_grid_create_room(const GridArray& level) {
  return only_through(level[Layer::ground]);
}

/// Whether the cell has walls on two opposite sides and open cells on the other two.
bool can_door_place(const GridArray& level, Cell cell);

}  // namespace mv
