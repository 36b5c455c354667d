/*
 * Gives the carved floor its finish and then centres it. One pass over the inner cells shelves the
 * water and scatters decorations on wall faces and plain ground, leaving door cells undecorated.
 * Then the used part of all layers moves to the middle, and the positions kept for later move by
 * the same shift.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/chance.h"
#include "floorgen/level_queries.h"
#include "floorgen/stages.h"

namespace mv {
namespace {

constexpr int torch_odds = 7;
constexpr int torch_spacing = 2;  // cells kept free of other torches
constexpr int decoration_odds = 16;

/// Deep water is shallow wherever it meets the shore.
void shelve_water(Grid<int>& objects, Cell cell) {
  constexpr int deep = code_of(Obj::deep_water);
  constexpr int shallow = code_of(Obj::shallow_water);
  if (objects[cell] != deep) return;
  for (const Cell beside : Region::around(cell, 1)) {
    // Shallow counts as water here, so cells changed earlier in the pass don't spread the shore
    // inward: a 5 by 5 pool keeps its inner 3 by 3 deep.
    if (objects[beside] != deep && objects[beside] != shallow) objects[cell] = shallow;
  }
}

bool is_wall_face(FloorPlan& plan, Cell cell) {
  const auto has_ground = [&](Cell step) { return plan.ground()[cell + step] != Tile::none; };
  return plan.walls()[cell] == plan.request.look.default_walls &&
         (has_ground({}) || std::ranges::any_of(cardinal_direction, has_ground));
}

void decorate(FloorPlan& plan, Cell cell) {
  const FloorLook& look = plan.request.look;
  Grid<int>& decorations = plan.decorations();
  if (is_wall_face(plan, cell)) {
    // A torch refused for standing too near another falls through to the roll for the other
    // decorations.
    if (look.graphics_controller.torches_lit && risk(torch_odds, plan.random) &&
        !decorations.find(Region::around(cell, torch_spacing), Tile::wall_torch)) {
      decorations[cell] = Tile::wall_torch;
    } else if (risk(decoration_odds, plan.random)) {
      decorations[cell] = pick({Tile::vines, Tile::banner, Tile::niche}, plan.random);
    }
  } else if (plan.ground()[cell] == look.default_ground && risk(decoration_odds, plan.random)) {
    decorations[cell] = pick({Tile::crack, Tile::moss, Tile::rubble, Tile::bones}, plan.random);
  }
}

/// Moves the box round the ground to the middle of solid rock. Gives how far it moved.
Cell grid_array_crop_custom(FloorPlan& plan) {
  const Region used = grid_array_used_region({plan.ground()});
  if (used.empty()) return {};
  plan.debug_output.push_back(
      fmt::format("x1: {} y1: {} x2: {} y2: {}", used.x1, used.y1, used.x2, used.y2));

  // The copy must be taken before the wipe. The rock is then filled in everywhere, and the copy
  // laid over it.
  GridArray cropped = grid_array_create(used.width(), used.height(), Layer::count);
  grid_array_set_grid_region(cropped, plan.R_grid, used, {});
  grid_array_wipe(plan.R_grid, Tile::none);
  plan.walls().fill(plan.request.look.default_walls);
  // Adding 1 rounds up: on a floor 50 cells wide, a box of 21 would start at 15. Had it begun at
  // 4, the shift would be 11.
  const Cell corner{(room_width_height - used.width() + 1) / 2,
                    (room_width_height - used.height() + 1) / 2};
  grid_array_set_grid_region(plan.R_grid, cropped, cropped.front().bounds(), corner);
  return corner - used.corner();
}

}  // namespace

void MV_Iteration(FloorPlan& plan) {
  // Leaving out the outer ring keeps every look at a neighbour inside the grid.
  for (const Cell cell : whole_floor.grown(-1)) {
    shelve_water(plan.objects(), cell);
    if (!is_door(plan.objects()[cell])) decorate(plan, cell);
  }

  const Cell shift = grid_array_crop_custom(plan);
  if (plan.start_room) plan.start_room->corner = plan.start_room->corner + shift;
  for (Cell& centre : plan.clockwork_rogue_mains) centre = centre + shift;
}

}  // namespace mv
