/*
 * Tells whether the dungeon is current, and copies minimap colours into the explored map as cells
 * are seen.
 */
#include "core/dungeon.h"

#include "runtime/world/world.h"

namespace mv {

bool in_dungeon() {
  const rt::RoomId room = rt::world().room_id();
  return room != rt::RoomId::none && room == dungeon().Main_Dungeon;
}

void ExploredMap::reveal(Cell cell) {
  if (!new_grid.contains(cell)) return;
  new_grid[cell] = dungeon().mm_grid[cell];
  drawn_grid[cell] = Paint::due;
}

}  // namespace mv
