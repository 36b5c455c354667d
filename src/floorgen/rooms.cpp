/*
 * Finds rooms and their cells on the floor, translating between a shape's own coordinates and the
 * map by the room's corner.
 */
#include "floorgen/rooms.h"

#include <algorithm>

#include "core/grids/grid_tools.h"

namespace mv {

std::vector<Cell> Room::cells() const {
  std::vector<Cell> found;
  found.reserve(shape.cells().size());
  for (int y = 0; y < shape.height(); ++y) {
    for (int x = 0; x < shape.width(); ++x) {
      if (shape(x, y) != 0) found.push_back(corner + Cell{x, y});
    }
  }
  return found;
}

Room* find_room(RoomTable& rooms, int id) {
  const auto found = std::ranges::find(rooms, id, &Room::id);
  return found == rooms.end() ? nullptr : &*found;
}

Room* grid_list_find(RoomTable& rooms, Cell cell) {
  const auto found = std::ranges::find_if(rooms, [&](Room& room) { return room.covers(cell); });
  return found == rooms.end() ? nullptr : &*found;
}

bool grid_compare(const Room& a, const Room& b) {
  // Cells of b further than one step from a's box cannot touch a and are skipped. The sum covers
  // diagonal neighbours too, so rooms that meet only at a corner count as adjacent.
  for (const Cell cell : b.box().clipped(a.box().grown(1))) {
    if (b.covers(cell) && a.shape.sum(Region::around(cell - a.corner, 1)) > 0) return true;
  }
  return false;
}

Grid<int> room_id_grid(const RoomTable& rooms) {
  Grid<int> ids(room_width_height, room_width_height, no_room);
  for (const Room& room : rooms) {
    // Only cells where the shape is 1 take the id, so a room's gaps keep the id of a neighbour
    // reaching into its box.
    grid_replace_grid_region(ids, room.id, room.shape, 1, Match::equal, room.corner);
  }
  return ids;
}

}  // namespace mv
