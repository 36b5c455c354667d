#include <fmt/core.h>

#include <array>
#include <span>
#include <utility>

#include "core/grids/grid_tools.h"
#include "floorgen/shapes.h"
#include "floorgen/stages.h"

namespace mv {
namespace {

constexpr Region usable_area = whole_floor.grown(-2);
constexpr Cell map_middle{room_width_height / 2, room_width_height / 2};
/// The map counts as full after this many shapes in a row have slid off it.
constexpr int drops_when_full = 3;

/// The cells that rooms have taken so far.
class PackingGrid {
 public:
  bool overlaps(const Room& room) const {
    return grid_overlap(taken_, room.shape, room.shape.bounds(), room.corner);
  }

  int taken_within(const Region& box) const {
    return taken_before_(box.x2 + 1, box.y2 + 1) - taken_before_(box.x1, box.y2 + 1) -
           taken_before_(box.x2 + 1, box.y1) + taken_before_(box.x1, box.y1);
  }

  void take(const Room& room) {
    const Region box = room.box();
    std::array<int, room_width_height> added{};  // by row: the room's cells up to here
    for (int x = box.x1; x < room_width_height; ++x) {
      if (x <= box.x2) take_column(room, x, added);
      for (int y = 0; y < room_width_height; ++y) taken_before_(x + 1, y + 1) += added[y];
    }
  }

 private:
  void take_column(const Room& room, int x, std::span<int> added) {
    int above = 0;
    for (int y = room.corner.y; y < room_width_height; ++y) {
      if (room.covers({x, y})) {
        taken_(x, y) = 1;
        ++above;
      }
      added[y] += above;
    }
  }

  Shape taken_{room_width_height, room_width_height};
  /// How many taken cells lie both left of a cell and above it. Shapes take tens of thousands of
  /// steps a floor, and each step counts a box.
  Grid<int> taken_before_{room_width_height + 1, room_width_height + 1};
};

/// A random walk that repeats each step which led toward free space. False when it leaves the map.
bool slide_into_place(Room& room, const PackingGrid& packing, rt::Random& random) {
  const Region shape = room.shape.bounds();
  const Region usable_corners{usable_area.x1, usable_area.y1, usable_area.x2 - shape.x2,
                              usable_area.y2 - shape.y2};
  const int gaps = grid_mode_total(room.shape, shape, 0);

  std::optional<Cell> push;
  int taken = packing.taken_within(room.box());
  while (usable_corners.contains(room.corner)) {
    // More taken cells than the shape has gaps cannot all lie in the gaps.
    if (taken <= gaps && !packing.overlaps(room)) return true;

    const Cell step = push ? *push : random_step(random);
    room.corner = room.corner + step;
    const int taken_before = std::exchange(taken, packing.taken_within(shape.moved(room.corner)));
    push = !push && taken < taken_before ? std::optional(step) : std::nullopt;
  }
  return false;
}

}  // namespace

RoomTable pack_rooms(const RoomProfile& profile, rt::Random& random) {
  RoomTable rooms;
  PackingGrid packing;
  int drops = 0;
  while (std::ssize(rooms) < profile.max_rooms && drops < drops_when_full) {
    std::optional<Shape> shape = Get_Tarvik_Room(profile, random);
    if (!shape) continue;

    Room room{.id = static_cast<int>(rooms.size()) + 1, .shape = std::move(*shape)};
    room.corner = map_middle - room.centre();
    if (slide_into_place(room, packing, random)) {
      packing.take(room);
      rooms.push_back(std::move(room));
      drops = 0;
    } else {
      ++drops;
    }
  }
  return rooms;
}

void Generate_Roomspace(FloorPlan& plan) {
  plan.random.reseed(plan.random.seed());
  // Again for each floor built anew, so that the log names the seed of the floor the player has.
  plan.debug_output.push_back(fmt::format("Seed: {}", plan.random.seed()));
  plan.Master_Grid_List = pack_rooms(Get_Room_Profile(plan.request.floor_level), plan.random);
}

}  // namespace mv
