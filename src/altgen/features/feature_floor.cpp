/*
 * Fills a floor by joining hand-made rooms at their doorways, then adds the exits and plugs the
 * open edges. Each pass clears the plan's level grid, opens one entry near the rim and takes turns
 * that fit a room to a random entry. A pass that ends with essential rooms still due is followed
 * by another, which carries on with the same random generator and so makes new draws. GT_Dungeon
 * runs this for the current floor and also sets up its look and explored map.
 */
#include "altgen/features/feature_floor.h"

#include <span>

#include "altgen/features/distance_map.h"
#include "altgen/features/entries.h"
#include "altgen/features/floor_tools.h"
#include "core/dungeon.h"
#include "core/numbers.h"
#include "floorgen/stages.h"
#include "runtime/host/host.h"

namespace mv {
namespace {

/// How many placements in a row may fail before a pass ends; drawn once for a floor.
constexpr int least_budget = 25;
constexpr int most_budget = 50;
/// These stop a set of rooms that can never fit. A sound one needs a small part of either.
constexpr int most_turns = 10'000;
constexpr int most_passes = 100;

constexpr double start_radius = 0.45 * room_width_height;
constexpr double essential_spacing = 0.4 * room_width_height;

/// One try at filling the floor.
class Pass {
 public:
  // The grid is cleared because a failed pass leaves its rooms there. The shuffle reorders the
  // caller's set, and due_ is a view into it, so the set must outlive the pass and keep its rooms
  // in place.
  Pass(FloorPlan& plan, FeatureSet& set) : level_(plan.R_grid), random_(plan.random), set_(set) {
    level_ = empty_level_grid();
    open_first_entry();
    random_.shuffle(set.Essential_FE);
    due_ = set.Essential_FE;
  }

  /// Whether every essential room found a place.
  bool run(int max_attempts) {
    // Goes on after the last essential room is placed, so ordinary rooms fill the floor until the
    // failures reach the budget.
    for (int turn = 0; turn < most_turns && failures_ < max_attempts; ++turn) take_turn();
    return due_.empty();
  }

 private:
  /// Near the rim, facing the middle.
  void open_first_entry() {
    constexpr Cell middle{room_width_height / 2, room_width_height / 2};
    const double angle = random_.real(360);
    // Rounds to the nearest quarter turn: 350 degrees gives 4, which the remainder wraps to side
    // 0.
    const Side outward = sides[rt::nearest_int(angle / 90) % sides.size()];
    entries_.open(middle + nearest_cell(unit_vector(angle) * start_radius), opposite(outward));
  }

  void take_turn() {
    // Ends the whole build, not just this pass, since run is called outside any try block there.
    if (!entries_.any()) throw GenerationError("Uh oh...");
    const Cell entry = random_.element(entries_.Entry_List);
    const std::optional<Side> way = entries_.entry_grid[entry];
    // The list can still name a closed cell. Such a turn counts toward most_turns but not as a
    // failure.
    if (!way) return;

    const GridArray& ordinary = random_.element(set_.features);
    const bool essential = wants_essential(entry);
    const GridArray& room = essential ? due_.front() : ordinary;
    const std::optional<Cell> marker = find_marker(room[Layer::object], opposite(*way));
    if (!marker) return;

    // Puts the room's marker one step beyond the entry. With an entry at (10, 10) opening right
    // and a marker at (0, 3), the corner is (11, 7) and the marker lands on (11, 10).
    const Cell corner = entry + cardinal_direction[*way] - *marker;
    if (!fits(room, corner)) {
      ++failures_;
      return;
    }
    set_down(room, corner, entry, *way);
    if (essential) {
      last_essential_ = corner;
      // The shuffled order is kept: an essential room that does not fit stays at the front and is
      // tried again later.
      due_ = due_.subspan(1);
    }
  }

  bool wants_essential(Cell entry) const {
    if (due_.empty()) return false;
    // The first may go at any entry; each later one needs an entry farther than the spacing from
    // the corner of the one before.
    return !last_essential_ || std::hypot(entry.x - last_essential_->x,
                                          entry.y - last_essential_->y) > essential_spacing;
  }

  /// To its right and below, a room keeps a margin of its own size.
  bool fits(const GridArray& room, Cell corner) const {
    const Region own = room[Layer::ground].bounds();
    const Region box = own.moved(corner);
    // The strict comparison with 0 keeps the first column and row free of rooms.
    return box.x1 > 0 && box.y1 > 0 && box.x2 < room_width_height - box.width() &&
           box.y2 < room_width_height - box.height() &&
           !grid_overlap(level_[Layer::ground], room[Layer::ground], own, corner);
  }

  void set_down(const GridArray& room, Cell corner, Cell entry, Side way) {
    // The marker facing back is passed as joined, so the doorway in use is not opened as a new
    // entry.
    entry_point(room[Layer::object], entries_, corner, opposite(way));
    grid_array_set_grid_region(level_, room, room[Layer::ground].bounds(), corner);
    failures_ = 0;
    entries_.close(entry);
    list_delete_dual_index(entries_.Entry_List, entry);  // it may have been opened twice
    // Clears only the grid. If the list names this cell too, take_turn skips it.
    entries_.entry_grid[entry + cardinal_direction[way]].reset();
  }

  GridArray& level_;
  rt::Random& random_;
  const FeatureSet& set_;
  OpenEntries entries_;
  std::span<const GridArray> due_;  ///< the essential rooms still to be placed
  std::optional<Cell> last_essential_;
  int failures_ = 0;
};

void take_look(FloorLook& look, const FeatureSet& set) {
  GraphicsSwitches& switches = look.graphics_controller;
  switches.mist = switches.shadow = switches.sanity_drain = switches.torches_lit = true;
  look.default_ground = set.default_ground;
  look.default_walls = set.default_walls;
  // Emptied first, or creatures of the previous floor would stay. Repeats in the set are copied,
  // so their weight carries over.
  look.entity_list.clear();
  for (const rt::ObjectId creature : set.entity_list) {
    look.entity_list.push_back(Entity_Map().at(creature));
  }
}

}  // namespace

FeatureFloor make_feature_floor(const FloorRequest& request, FeatureSet set) {
  FloorPlan plan(request);
  const int max_attempts = plan.random.whole(least_budget, most_budget);
  for (int pass = 1; pass <= most_passes; ++pass) {
    if (!Pass(plan, set).run(max_attempts)) continue;
    Underworld_Exits(plan);
    Plug_Wall_Holes(plan.R_grid, set.default_walls);
    return {.level = std::move(plan.R_grid), .attempts = pass};
  }
  throw GenerationError("GT_Dungeon - The essential rooms cannot be placed.");
}

FeatureFloor make_feature_floor(std::int64_t seed, int floor_level) {
  return make_feature_floor({.seed = seed, .floor_level = floor_level}, set_features(floor_level));
}

GridArray GT_Dungeon() {
  const Progress& run = progress();
  const FeatureSet set = set_features(run.floor_level);
  take_look(floor_look(), set);
  try {
    FeatureFloor floor = make_feature_floor(
        {.seed = run.seed, .floor_level = run.floor_level, .last_exit = run.last_exit}, set);
    // A copy, so the level keeps its wall codes while the cells that hold 0 become the sources.
    Grid<int> depths = floor.level[Layer::wall];
    Dijkstra_Map(depths);
    explored().new_grid = Dijkstra_Map_Color(depths, Col::red, Col::blue);
    // A member of a local is not moved implicitly on return; without the move the level would be
    // copied.
    return std::move(floor.level);
  } catch (const GenerationError& error) {
    rt::fatal_error(error.what());
  }
}

}  // namespace mv
