/*
 * Turns a finished plan into live instances and grids in two stages. room_load makes the chests
 * and applies the edit log to the level, and grid_to_room then copies the level and walks its
 * cells to fill the map, the path grid and the room. room_load has to run first, because
 * grid_to_room passes over chests as already made and destroys the level at the end. Random draws
 * happen along the way, so the order of spawning affects what a floor holds.
 */
#include "app/world_builder.h"

#include <algorithm>
#include <vector>

#include "actors/creatures/offscreen.h"
#include "actors/inventory/scroll_chests.h"
#include "actors/objects/chests.h"
#include "core/dungeon.h"
#include "core/grids/grid_tools.h"
#include "core/progress.h"
#include "floorgen/edit_log.h"
#include "floorgen/level_queries.h"
#include "runtime/world/instances.h"

namespace mv {
namespace {

constexpr Colour ground_colour = Col::blue;
constexpr Colour wall_colour = Col::cyan;

/// How an object shows on the minimap.
struct MapMark {
  rt::ObjectId object;
  Colour colour;
  bool wide = false;  ///< it covers the four side neighbours too
};

constexpr MapMark map_marks[] = {
    {.object = Obj::lava, .colour = Col::orange},
    {.object = Obj::shallow_water, .colour = rt::mix(Col::blue, Col::cyan, 0.5)},
    {.object = Obj::deep_water, .colour = rt::mix(Col::blue, Col::cyan, 0.4)},
    {.object = Obj::locked_door, .colour = Col::maroon},
    {.object = Obj::door, .colour = rt::rgb(100, 60, 15)},
    {.object = Obj::pit, .colour = Col::dark_grey},
    {.object = Obj::anvil, .colour = Col::grey},
    {.object = Obj::ascend, .colour = Col::green, .wide = true},
    {.object = Obj::decend, .colour = Col::purple, .wide = true},
};

void mark_on_map(Cell cell, rt::ObjectId object) {
  const MapMark* mark = std::ranges::find(map_marks, object, &MapMark::object);
  // Objects outside the table leave the cell in its ground or wall colour.
  if (mark == std::end(map_marks)) return;
  dungeon().mm_grid[cell] = mark->colour;
  if (!mark->wide) return;
  for (const Cell step : cardinal_direction)
    safe_grid_set(dungeon().mm_grid, cell + step, mark->colour);
}

void entity_core(Cell cell, const GridArray& level) {
  if (level[Layer::decoration][cell] == Tile::wall_torch) {
    offscreen().torch_array[cell] = Tile::wall_torch;
  }
  const int creature = level[Layer::creature][cell];
  // Tested first, since the start mark stands for the player and is not looked up as an object
  // code.
  if (creature == start_mark) {
    rt::spawn(Obj::player, centre_of(cell));
  } else if (object_is_related(object_of(creature), Obj::entity)) {
    // Entities are only recorded here by object and cell, and no instance is spawned for them.
    Clockwork_Rogue_Add(object_of(creature), cell);
  } else if (creature > 0) {
    rt::spawn(object_of(creature), corner_of(cell));
  }
}

void minimap_core(Cell cell, int code) {
  if (code <= no_object) return;
  const rt::ObjectId object = object_of(code);
  mark_on_map(cell, object);
  if (object != Obj::treasure_chest) rt::spawn(object, corner_of(cell));  // those exist already
}

void clear_entry_markers(Grid<int>& objects) {
  for (int& code : objects.cells()) {
    // Codes up to no_object are ruled out before object_of is asked.
    if (code > no_object && object_is_related(object_of(code), Obj::entry_point_basic))
      code = no_object;
  }
}

void grid_to_room_core(Cell cell, const GridArray& level) {
  Dungeon& floor = dungeon();
  // Ground, wall and object write the map colour in that order and the last one wins: a cell with
  // ground, a wall and a door ends in the door's brown.
  if (level[Layer::ground][cell] != Tile::none) {
    floor.mm_grid[cell] = ground_colour;
    floor.sanity_grid[cell] = 1;
  }
  if (level[Layer::wall][cell] != Tile::none) {
    floor.MPGrid.block(cell);
    floor.mm_grid[cell] = wall_colour;
    floor.mask_grid[cell] = 1;
  }
  entity_core(cell, level);
  minimap_core(cell, level[Layer::object][cell]);
}

}  // namespace

void room_load(FloorPlan& plan) {
  // Continues from the random state kept in the plan, so that the chests roll the same contents
  // each time the floor is built.
  rt::rng() = plan.random;
  // Collected before the edits are replayed, because the replay changes the grid and chests it
  // removes would be missed.
  const std::vector<Cell> cells = treasure_chest_cells(plan.R_grid);
  const std::vector<Cell> opened = replay_edits(plan.R_grid, memlist());
  std::vector<rt::Instance*> unwanted;
  for (const Cell cell : cells) {
    rt::Instance& chest = rt::spawn(Obj::treasure_chest, corner_of(cell));
    treasure_chest_list().emplace_back(rt::as<treasure_chest_basic>(&chest));
    if (std::ranges::find(opened, cell) != opened.end()) unwanted.push_back(&chest);
  }
  // Destroyed only after all are made. If the second of three chests is in the log, it still takes
  // its random draws, and the third rolls what it did before.
  for (rt::Instance* chest : unwanted) chest->destroy();
}

void grid_to_room(FloorPlan& plan) {
  Set_Seed();
  Dungeon& floor = dungeon();
  // The walk below writes only where it finds tiles, so these grids are reset first or old values
  // would remain in empty cells.
  floor.sanity_grid.fill(0);
  floor.mm_grid.fill(unseen);
  floor.MPGrid.free_all();
  clear_entry_markers(plan.objects());
  grid_array_copy(floor.tiles, plan.R_grid);  // first: a door reads its walls as it is made
  offscreen().clockwork_rogue_mains = plan.clockwork_rogue_mains;

  // Objects draw random numbers as they are made, so this order is part of the save format.
  for (int y = whole_floor.y2; y >= 0; --y) {
    for (int x = whole_floor.x2; x >= 0; --x) grid_to_room_core({x, y}, plan.R_grid);
  }
  grid_array_destroy(plan.R_grid);
}

}  // namespace mv
