/*
 * Keeps the room under edit in two grid arrays, the floor's live tiles and the draft's own array
 * for objects, and picks between them by layer. Changes flag cells in `refresher`, and `take_flag`
 * hands each flag out once.
 */
#include "editor/draft.h"

#include <fmt/core.h>

#include <utility>

#include "floorgen/level_queries.h"

namespace mv {

int Draft::at(int layer, Cell cell) const {
  return bounds.contains(cell) ? (holds_objects(layer) ? room_grid : tiles)[layer][cell] : 0;
}

void Draft::paint(int layer, Cell cell, int code) {
  // Leaving early on an equal code also spares a start mark painted onto itself from being erased
  // and set again.
  if (!bounds.contains(cell) || at(layer, cell) == code) return;
  // One start only: a floor built from a file with two would have two players.
  if (layer == Layer::creature && code == start_mark) {
    while (const auto start = grid_of(layer).find(start_mark)) set(layer, *start, no_object);
  }
  set(layer, cell, code);
}

void Draft::set(int layer, Cell cell, int code) {
  grid_of(layer)[cell] = code;
  refresher.fill(Region::around(cell, 1), true);
}

void Draft::clear() {
  grid_array_wipe(tiles, 0);
  grid_array_wipe(room_grid, 0);
  flag_all();
}

void Draft::load(const GridArray& level) {
  const Region size = level[Layer::ground].bounds();
  if (size.width() > side || size.height() > side) {
    throw LevelFileError(fmt::format("The level is {} by {} cells; the editor holds {} by {}.",
                                     size.width(), size.height(), side, side));
  }
  // A smaller level covers only part of the room, so without the wipe old cells would remain
  // around it.
  clear();
  for (int layer = 0; layer < Layer::count; ++layer) grid_of(layer).paste(level[layer], size, {});
}

GridArray Draft::cropped() const {
  GridArray whole = room_grid;
  // Stops at the first object layer, so the tile layers must come before the object layers.
  for (int layer = 0; !holds_objects(layer); ++layer) whole[layer].paste(tiles[layer], bounds, {});

  const Region used = grid_array_used_region(whole);
  if (used.empty()) throw LevelFileError("The room is empty, so nothing was saved.");
  GridArray level = create_array_grid(used.width(), used.height());
  grid_array_set_grid_region(level, whole, used, {});
  return level;
}

bool Draft::take_flag(Cell cell) { return std::exchange(refresher[cell], false); }

}  // namespace mv
