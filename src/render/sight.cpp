/*
 * Decides which cells of the floor the player has discovered. Load_Fow starts a floor from the
 * stored map, the start room and the stairs; after that Sight_Scan adds what comes into view as
 * the player moves from cell to cell. Both write to the explored map, whose due cells the minimap
 * then paints.
 */
#include "render/sight.h"

#include <fmt/core.h>

#include "core/dungeon.h"
#include "core/errors.h"
#include "core/explored_code.h"
#include "core/floor_flow.h"
#include "core/grids/lines.h"
#include "core/objects.h"
#include "effects/messages.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

/// The cells in sight of one at (0, 0).
constexpr Region sight_range{-7, -5, 7, 5};

void restore_stored_map() {
  const rt::Value& stored =
      rt::lookup(progress().PLAYERMAP, explored_map_key(progress().floor_level));
  ExploredMap& map = explored();
  if (!stored.is_text()) return;
  if (!unconvert_ngrid(map.new_grid, stored.text(), dungeon().mm_grid)) {
    pop_message(fmt::format("The map of floor {} could not be read.", progress().floor_level),
                Col::orange);
    return;
  }
  for (const Cell cell : whole_floor) {
    // The stored map holds what was seen, not what is painted, so each seen cell is queued for the
    // minimap.
    if (map.seen(cell)) map.drawn_grid[cell] = Paint::due;
  }
}

/// Its open cells, and the walls that touch them.
void reveal_room(const Room& room) {
  const Grid<int>& walls = dungeon().tiles[Layer::wall];
  for (const Cell cell : room.box().clipped(whole_floor)) {
    if (!room.covers(cell) || walls[cell] != Tile::none) continue;
    for (const Cell near : Region::around(cell, 1)) explored().reveal(near);
  }
}

}  // namespace

Cell map_cell_of(Vec2 position) {
  // Taking off half a cell before rounding gives the cell the point lies in: 3.7 cells along
  // becomes 3.2, and so 3.
  return held_to_floor(nearest_cell((position - half_cell) / cell_size));
}

void Load_Fow(const std::optional<Room>& start_room) {
  // Comes first, so that the reveals below add to the stored map and are not overwritten by it.
  restore_stored_map();
  if (start_room) reveal_room(*start_room);

  rt::world().activate(Obj::ascend);
  const rt::Instance* stairs = rt::first_of(Obj::ascend);
  const bool ascend_created = stairs != nullptr;
  // Leaves here, as the pointer is read just below.
  if (!ascend_created) return MV_Error("No ascend stairs created.", Severity::fatal);

  const Cell cell = held_to_floor(nearest_cell(stairs->position() / cell_size));
  explored().reveal(cell);
  for (const Cell step : cardinal_direction) explored().reveal(cell + step);
}

void Sight_Scan() {
  const rt::Instance* player = rt::first_of(Obj::player);
  if (player == nullptr || flow().show_loading) return;

  const Grid<int>& walls = dungeon().tiles[Layer::wall];
  const Cell eye = map_cell_of(player->position());
  // In a wall cell the last open one is kept as the viewpoint, so the scan runs once the player
  // stands in a new open cell.
  if (eye == eyes().player_fov || walls[eye] != Tile::none) return;
  eyes().player_fov = eye;

  ExploredMap& map = explored();
  for (const Cell cell : sight_range.moved(eye).clipped(whole_floor)) {
    // Up to 15 by 11 cells are looked at, and skipping the known ones saves a line check for each.
    if (map.drawn_grid[cell] != Paint::unseen) continue;
    if (grid_get_line_check(walls, cell, eye) != Sight::blocked) map.reveal(cell);
  }
}

}  // namespace mv
