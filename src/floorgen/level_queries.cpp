/*
 * Answers questions about a level's layers: which cells a walk may use, where the stairs let the
 * player out, and where a door fits.
 */
#include "floorgen/level_queries.h"

#include "core/grids/grid_tools.h"

namespace mv {
namespace {

rt::PathGrid blocked_where(const Grid<int>& layer, Match to_zero) {
  rt::PathGrid ways(layer.width(), layer.height());
  for (const Cell cell : layer.bounds()) {
    // For Match::different the right side is false, so a layer value of 7 gives false == false and
    // blocks the cell, while 0 leaves it open.
    ways.set_blocked(cell, (layer[cell] == 0) == (to_zero == Match::equal));
  }
  return ways;
}

}  // namespace

std::optional<Cell> landing_of(const GridArray& level, rt::ObjectId stairs) {
  const std::optional<Cell> cell = level[Layer::object].find(code_of(stairs));
  if (!cell) return std::nullopt;
  return *cell + cardinal_direction[stairs == Obj::ascend ? Side::right : Side::left];
}

rt::PathGrid blocked_by(const Grid<int>& layer) { return blocked_where(layer, Match::different); }

rt::PathGrid only_through(const Grid<int>& layer) { return blocked_where(layer, Match::equal); }

bool can_door_place(const GridArray& level, Cell cell) {
  const auto wall = [&](Side side) {
    return safe_grid_get(level[Layer::wall], cell + cardinal_direction[side]) != Tile::none;
  };
  // Walls at left and right only pass all three tests; walls at left and up only fail the first.
  return wall(Side::left) == wall(Side::right) && wall(Side::up) == wall(Side::down) &&
         wall(Side::left) != wall(Side::up);
}

}  // namespace mv
