#include <algorithm>
#include <ranges>

#include "core/grids/fills.h"
#include "core/grids/grid_tools.h"
#include "floorgen/level_queries.h"
#include "floorgen/stages.h"

namespace mv {
namespace {

/// Two doors of one room are one too many when the way round outside is this short, in steps.
constexpr int short_detour_least = 12;
constexpr int short_detour_most = 16;

/// In the masks below: a cell that fills and walks cannot enter.
constexpr int shut = 1;

/// Whether the open area round `seed` stays inside the room.
bool grid_fill_custom(Grid<int> mask, Cell seed, int room_id, const Grid<int>& ids) {
  return std::ranges::all_of(custom_flood_fill(mask, seed, shut),
                             [&](Cell cell) { return ids[cell] == room_id; });
}

/// Shuts the open area round `seed` in both masks.
void grid_fill_custom_dual(Grid<int>& mask, Cell seed, Grid<int>& second) {
  for (const Cell cell : custom_flood_fill(mask, seed, shut)) second[cell] = shut;
}

/// Sorts the rooms at the roads' ends into sealed and leaky, and tidies up after the leaky ones.
/// It goes by the walls as they stood at its start, even where it has since pulled them down.
class RoomCleanup {
 public:
  explicit RoomCleanup(FloorPlan& plan) : plan_(plan) {
    for (const Cell cell : whole_floor) {
      const bool wall = plan.walls()[cell] != Tile::none;
      walls_only_[cell] = wall;
      walls_and_doors_[cell] = wall || is_door(plan.objects()[cell]);
    }
  }

  void test_seals() {
    for (const Road& road : std::views::reverse(plan_.Node_Roads)) {
      Cleanup_Room_XY(road.front());
      Cleanup_Room_XY(road.back());
    }
  }

  void list_sealing_doors() {
    for (int y = whole_floor.y2 - 1; y > 0; --y) {
      for (int x = whole_floor.x2 - 1; x > 0; --x) {
        const Cell cell{x, y};
        if (filled_rooms_[cell] == shut) walls_only_[cell] = shut;
        if (is_door(plan_.objects()[cell]) && grid_get_cardinal_check(filled_rooms_, cell, shut)) {
          door_list_.push_back(cell);
        }
      }
    }
  }

  void strip_strays() {
    Grid<int> done = walls_only_;
    for (const Cell door : door_list_) done[door] = shut;
    for (const Cell cell : whole_floor) {
      if (done[cell] != shut) grid_fill_custom_remover(done, cell);
    }
  }

  void prune_near_doors() {
    const rt::PathGrid outside = blocked_by(walls_only_);
    for (auto index = std::ssize(door_list_) - 1; index >= 0;) {
      const Cell door = door_list_[index];
      if (!has_near_partner(door, outside)) {
        --index;
        continue;
      }
      plan_.objects()[door] = no_object;
      plan_.raise_wall(door);
      // The door that moves into its place is looked at again.
      door_list_.erase(door_list_.begin() + index);
      index = std::min(index, std::ssize(door_list_) - 1);
    }
  }

 private:
  void Cleanup_Room_XY(Cell road_end) {
    Room* room = find_room(plan_.Master_Grid_List, plan_.IDGrids[road_end]);
    if (room == nullptr || walls_and_doors_[road_end] == shut) return;
    if (grid_fill_custom(walls_and_doors_, road_end, room->id, plan_.IDGrids)) {
      grid_fill_custom_dual(walls_and_doors_, road_end, filled_rooms_);
    } else {
      open_up(*room);
    }
  }

  void open_up(Room& room) {
    for (const Cell cell : room.cells()) {
      if (plan_.objects()[cell] == start_mark) continue;
      plan_.objects()[cell] = no_object;
      plan_.carve(cell);
    }
    room.name.clear();
    plan_.random.real();  // each opening has its place in the floor's sequence of draws
  }

  /// Clears the open area round `seed` of objects, and takes it away from the main rooms.
  void grid_fill_custom_remover(Grid<int>& done, Cell seed) {
    for (const Cell cell : custom_flood_fill(done, seed, shut)) {
      int& object = plan_.objects()[cell];
      if (object != start_mark && !is_stairs(object)) object = no_object;
      Room* room = find_room(plan_.Master_Grid_List, plan_.IDGrids[cell]);
      if (room != nullptr && room->is(Role::main)) room->give_up(cell);
    }
  }

  bool has_near_partner(Cell door, const rt::PathGrid& outside) {
    for (const Cell partner : std::views::reverse(door_list_)) {
      if (partner == door || plan_.IDGrids[partner] != plan_.IDGrids[door]) continue;
      const std::optional<std::vector<Cell>> detour = outside.find_cells(door, partner);
      if (!detour) continue;
      const int limit = plan_.random.whole(short_detour_least, short_detour_most);
      // Steps, one fewer than its cells, as every stored floor was built.
      if (std::ssize(*detour) - 1 <= limit) return true;
    }
    return false;
  }

  FloorPlan& plan_;
  Grid<int> walls_and_doors_{room_width_height, room_width_height};  ///< and the sealed areas
  Grid<int> walls_only_{room_width_height, room_width_height};       ///< and the sealed areas
  Grid<int> filled_rooms_{room_width_height, room_width_height};     ///< the sealed areas
  std::vector<Cell> door_list_;                                      ///< the doors round them
};

void trim_shapes(FloorPlan& plan) {
  for (Room& room : plan.Master_Grid_List) {
    for (const Cell cell : room.cells()) {
      if (plan.walls()[cell] != Tile::none && !is_door(plan.objects()[cell])) room.give_up(cell);
    }
  }
}

}  // namespace

void Cleanup_Rooms(FloorPlan& plan) {
  RoomCleanup cleanup(plan);
  cleanup.test_seals();
  cleanup.list_sealing_doors();
  cleanup.strip_strays();
  cleanup.prune_near_doors();
  trim_shapes(plan);
}

}  // namespace mv
