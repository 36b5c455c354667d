#include <fmt/core.h>

#include <utility>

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
    int count = 0;
    for (int x = box.x1; x <= box.x2; ++x) {
      count += taken_above_(x, box.y2 + 1) - taken_above_(x, box.y1);
    }
    return count;
  }

  void take(const Room& room) {
    for (const Cell cell : room.cells()) {
      taken_[cell] = 1;
      for (int y = cell.y + 1; y < taken_above_.height(); ++y) ++taken_above_(cell.x, y);
    }
  }

 private:
  Shape taken_{room_width_height, room_width_height};
  /// Running totals down each column. Shapes take tens of thousands of steps a floor, and each
  /// step counts a box.
  Grid<int> taken_above_{room_width_height, room_width_height + 1};
};

Cell random_step(rt::Random& random) {
  const bool sideways = random.whole(1) == 1;
  const int way = random.whole(1) == 1 ? 1 : -1;
  return sideways ? Cell{way, 0} : Cell{0, way};
}

/// A random walk that repeats each step which led toward free space. False when it leaves the map.
bool slide_into_place(Room& room, const PackingGrid& packing, rt::Random& random) {
  constexpr Cell no_push{};
  Cell push = no_push;
  while (room.box().clipped(usable_area) == room.box()) {
    if (!packing.overlaps(room)) return true;
    if (push != no_push) {
      room.corner = room.corner + std::exchange(push, no_push);
      continue;
    }
    const int taken_before = packing.taken_within(room.box());
    const Cell step = random_step(random);
    room.corner = room.corner + step;
    if (packing.taken_within(room.box()) < taken_before) push = step;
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
  plan.debug_output.push_back(fmt::format("Seed: {}", plan.random.seed()));
  plan.Master_Grid_List = pack_rooms(Get_Room_Profile(plan.request.floor_level), plan.random);
}

}  // namespace mv
