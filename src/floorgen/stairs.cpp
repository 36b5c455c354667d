#include <algorithm>
#include <limits>
#include <ranges>

#include "floorgen/level_queries.h"
#include "floorgen/stages.h"

namespace mv {
namespace {

/// Walks are measured from this far past the up stairs to as far short of the down stairs.
constexpr Cell measuring_offset{1, 1};

/// Rock cells with ground beside them, row by row.
struct Notches {
  std::vector<Cell> up;    ///< ground to the right
  std::vector<Cell> down;  ///< ground to the left only
};

Notches find_notches(const Grid<int>& ground) {
  Notches notches;
  for (int y = 1; y < ground.height() - 1; ++y) {
    for (int x = 1; x < ground.width() - 1; ++x) {
      if (ground(x, y) != Tile::none) continue;
      if (ground(x + 1, y) != Tile::none) {
        notches.up.push_back({x, y});
      } else if (ground(x - 1, y) != Tile::none) {
        notches.down.push_back({x, y});
      }
    }
  }
  return notches;
}

/// Measures walks over the ground. One sweep from a start serves all the pairs that share it.
class WalkMeter {
 public:
  explicit WalkMeter(const rt::PathGrid& ways)
      : unswept_(ways.width() + 2, ways.height() + 2, rock), queue_(unswept_.cells().size()) {
    for (const Cell cell : ways.bounds()) {
      if (ways.is_free(cell)) unswept_[cell + rim] = unreached;
    }
  }

  void sweep_from(Cell start) {
    steps_ = unswept_;
    const std::ptrdiff_t column = steps_.height();
    int** end = queue_.data();
    *end++ = &(steps_[start + rim] = 0);
    for (int** next = queue_.data(); next != end; ++next) {
      int* const here = *next;
      for (int* const beside : {here - 1, here + 1, here - column, here + column}) {
        if (*beside != unreached) continue;
        *beside = *here + 1;
        *end++ = beside;
      }
    }
  }

  /// Negative where the last sweep did not get to.
  int steps_to(Cell cell) const { return steps_[cell + rim]; }

 private:
  static constexpr int unreached = -1;
  static constexpr int rock = -2;
  static constexpr Cell rim{1, 1};  ///< of rock, which spares the sweep its bounds tests

  Grid<int> unswept_;
  Grid<int> steps_;
  std::vector<int*> queue_;
};

struct Stairs {
  Cell up;
  Cell down;
};

/// A notch for the up stairs, and a length that no walk from it can exceed.
struct UpCandidate {
  Cell notch;
  int bound = std::numeric_limits<int>::max();

  Cell start() const { return notch + measuring_offset; }
};

/// Of equally long walks the first found wins, going through the notches backwards.
std::optional<Stairs> farthest_notches(const GridArray& level) {
  const Notches notches = find_notches(level[Layer::ground]);
  const rt::PathGrid ways = mp_grid_create_room(level);
  std::vector<UpCandidate> candidates;
  for (const Cell up : std::views::reverse(notches.up)) candidates.push_back({up});

  WalkMeter meter(ways);
  std::optional<Stairs> best;
  int longest = 0;
  for (const UpCandidate& candidate : candidates) {
    if (candidate.bound <= longest || ways.is_blocked(candidate.start())) continue;
    meter.sweep_from(candidate.start());
    int farthest = 0;
    for (const Cell down : std::views::reverse(notches.down)) {
      farthest = std::max(farthest, meter.steps_to(down - measuring_offset));
      if (farthest <= longest) continue;
      longest = farthest;
      best = {candidate.notch, down};
    }
    // No walk is longer than one that goes by way of here, which spares most notches their sweep.
    for (UpCandidate& other : candidates) {
      const int apart = meter.steps_to(other.start());
      if (apart >= 0) other.bound = std::min(other.bound, apart + farthest);
    }
  }
  return best;
}

void grid_custom_GRC(FloorPlan& plan, const Room& room) {
  for (const Cell cell : room.cells()) plan.carve(cell);
}

void cut_stairs(FloorPlan& plan, Cell cell, rt::ObjectId stairs) {
  plan.carve(cell);
  plan.objects()[cell] = code_of(stairs);
}

}  // namespace

void Basic_Room_Carving(FloorPlan& plan) {
  plan.R_grid = empty_level_grid();
  plan.walls().fill(plan.request.look.default_walls);
  for (const Room& room : plan.Master_Grid_List) grid_custom_GRC(plan, room);
}

void Place_Exits(FloorPlan& plan) {
  const std::optional<Stairs> stairs = farthest_notches(plan.R_grid);
  if (!stairs) throw GenerationError("Place_Exits failed.");
  cut_stairs(plan, stairs->up, Obj::ascend);
  cut_stairs(plan, stairs->down, Obj::decend);
  if (Room* room = grid_list_find(plan.Master_Grid_List, stairs->up + measuring_offset)) {
    room->name = "Player Room";
  }
}

void Mark_Essential_Rooms(FloorPlan& plan) {
  const std::optional<Cell> up = plan.objects().find(code_of(Obj::ascend));
  const std::optional<Cell> down = plan.objects().find(code_of(Obj::decend));
  const auto walk = up && down ? blocked_by(plan.walls()).find_cells(*up, *down) : std::nullopt;
  if (!walk) {
    throw GenerationError(
        "At Mark_Essential_Rooms - line #35 - No path from ascend to descend found.");
  }
  for (Room& room : plan.Master_Grid_List) {
    const auto inside = [&](Cell cell) { return room.covers(cell); };
    if (std::ranges::any_of(*walk, inside)) room.name += Role::essential;
  }
}

void Underworld_Exits(FloorPlan& plan) {
  const bool from_below = plan.request.last_exit == Exit::stairs_up;
  const std::optional<Cell> start = landing_of(plan.R_grid, from_below ? Obj::decend : Obj::ascend);
  if (!start) {
    throw GenerationError(from_below ? "In Underworld_Exits() line 19: Player was not placed."
                                     : "In Underworld_Exits() line 32: Player was not placed.");
  }
  plan.creatures()[*start] = start_mark;
}

void Find_Start_Room(FloorPlan& plan) {
  plan.start_room.reset();
  const std::optional<Cell> start = plan.creatures().find(start_mark);
  if (!start) return;
  if (const Room* room = grid_list_find(plan.Master_Grid_List, *start)) plan.start_room = *room;
}

}  // namespace mv
