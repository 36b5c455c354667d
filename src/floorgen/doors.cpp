/*
 * Closes the main rooms off and hangs doors where roads enter rooms. `IDGrid_Init` must come
 * before `Door_In_Mains`, which tells from `IDGrids` which room a road cell lies in. Road cells
 * are spared by the walls, so the ways in stay open.
 */
#include <ranges>

#include "core/grids/grid_tools.h"
#include "floorgen/level_queries.h"
#include "floorgen/stages.h"

namespace mv {
namespace {

bool touches_outside_floor(FloorPlan& plan, const Room& room, Cell cell) {
  for (const Cell beside : Region::around(cell, 1)) {
    if (!room.covers(beside) && safe_grid_get(plan.walls(), beside) == Tile::none) return true;
  }
  return false;
}

/// A new wall is neither room nor open floor, so the walls never spread inward.
void Wall_In_Mains(FloorPlan& plan, Room& room) {
  for (const Cell cell : room.cells()) {
    const bool on_road = plan.skeleton_grid[cell] != 0;
    const bool by_stairs =
        plan.objects().find(Region::around(cell, 1), code_of(Obj::decend)).has_value();
    if (on_road || by_stairs || !touches_outside_floor(plan, room, cell)) continue;
    plan.raise_wall(cell);
    plan.ground()[cell] = Tile::none;
    room.give_up(cell);
  }
}

void frame_doorway(FloorPlan& plan, Cell doorway, int room_id) {
  for (const Cell cell : Region::around(doorway, 1).clipped(whole_floor)) {
    if (plan.IDGrids[cell] == room_id && plan.skeleton_grid[cell] == 0) plan.raise_wall(cell);
  }
}

/// Follows a road into the room where it ends. Walls go up only until the first door hangs.
template <class Cells>
void hang_doors(FloorPlan& plan, const Cells& inward) {
  const Room* room = find_room(plan.Master_Grid_List, plan.IDGrids[inward.back()]);
  // A road may end outside any room or in a plain one, and neither gets doors.
  if (room == nullptr || room->is_plain()) return;

  bool has_door = false;
  for (const Cell cell : inward) {
    if (plan.IDGrids[cell] != room->id) continue;
    plan.carve(cell);
    // Walling the sides can turn an unfit cell into a doorway, so the next line asks again.
    if (!has_door && !can_door_place(plan.R_grid, cell)) frame_doorway(plan, cell, room->id);
    if (!can_door_place(plan.R_grid, cell) || plan.objects()[cell] == start_mark) continue;
    plan.objects()[cell] = code_of(Obj::door);
    // The door keeps its room's id negated: room 7 is stored as -7.
    plan.decorations()[cell] = -room->id;
    has_door = true;
  }
}

}  // namespace

void IDGrid_Init(FloorPlan& plan) { plan.IDGrids = room_id_grid(plan.Master_Grid_List); }

void Wall_In_All_Mains(FloorPlan& plan) {
  for (Room& room : std::views::reverse(plan.Master_Grid_List)) {
    if (room.is(Role::main)) Wall_In_Mains(plan, room);
  }
}

void Door_In_Mains(FloorPlan& plan) {
  for (const Road& road : std::views::reverse(plan.Node_Roads)) {
    // Walked both ways, so that the rooms at both ends get their doors. A road must hold at least
    // one cell, because `hang_doors` reads the last one.
    hang_doors(plan, std::views::reverse(road));
    hang_doors(plan, road);
  }
}

}  // namespace mv
