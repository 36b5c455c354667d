/*
 * Holds separate passes over a floor: a fixed run of stages, the placing of stairs, doors and the
 * start, flooding round peaks of a value grid, path grids, and reseeding. Most of them change the
 * plan or level they are given and keep nothing between calls. The flooding works in two steps:
 * regions are numbered first, and then each numbered cell may flood its whole region.
 */
#include "altgen/older/floor_passes.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "altgen/grid_tools.h"
#include "asset_numbers.h"
#include "core/chance.h"
#include "core/numbers.h"
#include "effects/particle_types.h"
#include "floorgen/level_queries.h"
#include "floorgen/stages.h"

namespace mv {
namespace {

constexpr Cell diagonal_steps[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

std::optional<std::pair<Cell, Cell>> farthest_pair(const rt::PathGrid& ways,
                                                   std::span<const Cell> first,
                                                   std::span<const Cell> second) {
  // Searches a path for every pair, from the back of both lists. Only a strictly longer walk
  // replaces the best, so ties go to the pair met first. Pairs without a walk are passed over, and
  // with none left the result is empty.
  std::optional<std::pair<Cell, Cell>> best;
  std::size_t most_cells = 1;  // a walk that goes nowhere
  for (const Cell from : std::views::reverse(first)) {
    for (const Cell to : std::views::reverse(second)) {
      const auto walk = ways.find_cells(from, to);
      if (!walk || walk->size() <= most_cells) continue;
      most_cells = walk->size();
      best = {from, to};
    }
  }
  return best;
}

void wall_up(FloorPlan& plan, Cell cell) {
  plan.raise_wall(cell);
  plan.ground()[cell] = Tile::none;
}

/// Whether no value nearby is higher. Of equal ones, only the first counts.
bool is_peak(const Grid<double>& values, Cell cell) {
  constexpr double reach = 3;
  const std::vector<Cell> nearby = values.disk(cell.x, cell.y, reach);
  return std::ranges::max(nearby, {}, [&](Cell other) { return values[other]; }) == cell;
}

}  // namespace

void GT_Morvane(FloorPlan& plan) {
  // The first stage seeds the generator with the run seed plus the floor number.
  for (const auto stage : {Generate_Roomspace, Dungeon_Sculpter, Underworld_Exits, Find_Start_Room,
                           Destroy_Rooms, MV_Iteration}) {
    stage(plan);
  }
}

void Place_Exits_old(GridArray& level, std::span<const Cell> first, std::span<const Cell> second,
                     rt::Random& random) {
  // The ways are taken from the level before any stairs stand on it.
  const auto ends = farthest_pair(mp_grid_create_room(level), first, second);
  if (!ends) throw GenerationError("Place_Exits failed.");
  auto [top, bottom] = *ends;
  if (random.whole(1) == 0) std::swap(top, bottom);
  // The stairs go one step to the side of the chosen cells, which is why candidates must lie
  // inside the border.
  level[Layer::object][top + cardinal_direction[Side::left]] = code_of(Obj::ascend);
  level[Layer::object][bottom + cardinal_direction[Side::right]] = code_of(Obj::decend);
}

void Wall_And_Door_In_Main(FloorPlan& plan, Room& room) {
  if (!room.is(Role::main)) return;
  const rt::ObjectId door = room.is("Lock") ? Obj::locked_door : Obj::door;

  std::vector<Cell> changed;
  std::vector<Cell> doors;
  for (const Cell cell : room.cells()) {
    const auto opens_outward = [&](Cell step) {
      return !room.covers(cell + step) && safe_grid_get(plan.walls(), cell + step) == Tile::none;
    };
    const auto is_shared = [&](Cell step) {
      return opens_outward(step) && safe_grid_get(plan.IDGrids, cell + step) != no_room;
    };
    // One or three sides shared with other rooms make a wall, as along a straight edge. With none,
    // two or four, as at a corner that touches on two sides, the cell becomes a door if a diagonal
    // leads out to a cell without a wall. The tests look only at cells outside the room, so walls
    // raised here on its own cells do not sway them.
    if (std::ranges::count_if(cardinal_direction, is_shared) % 2 == 1) {
      wall_up(plan, cell);
    } else if (std::ranges::any_of(diagonal_steps, opens_outward)) {
      plan.carve(cell);
      plan.objects()[cell] = code_of(door);
      doors.push_back(cell);
    } else {
      continue;
    }
    changed.push_back(cell);
  }

  // Doors are judged only when the first pass is done. One that does not fit becomes wall, and as
  // its cell is already listed as changed, the room gives it up either way.
  for (const Cell cell : std::views::reverse(doors)) {
    if (can_door_place(plan.R_grid, cell)) continue;
    plan.objects()[cell] = no_object;
    wall_up(plan, cell);
  }
  // Left until last because `covers` decides what counts as outside; giving up cells earlier would
  // alter the answers for their neighbours.
  for (const Cell cell : changed) room.give_up(cell);
}

void place_decend(GridArray& level, const FloorLook& look) {
  // Without plain ground the level gets no mark.
  if (const std::optional<Cell> cell = level[Layer::ground].find(look.default_ground)) {
    level[Layer::creature][*cell] = start_mark;
  }
}

void Loot_N_Monsters(FloorPlan& plan, const Grid<double>& values) {
  constexpr int unclaimed = -1;
  const Grid<int>& ground = plan.ground();
  const int plain = plan.request.look.default_ground;
  const Region inner = ground.bounds().grown(-1);

  Grid<int> regions(ground.width(), ground.height());
  // In this grid 0 is other ground, -1 is plain ground not yet claimed, and numbers from 1 up are
  // regions.
  grid_combine_replacer(regions, ground, unclaimed, plain);
  int peaks = 0;
  for (const Cell cell : inner) {
    if (ground[cell] == plain && is_peak(values, cell)) {
      // A peak inside an earlier rectangle no longer matches, so it claims nothing, though its
      // number is used up.
      grid_filler(regions, cell, ++peaks, unclaimed);
    }
  }
  for (const Cell cell : inner) {
    // Every cell of a region is tried with its own value, so a single one that qualifies floods
    // the whole rectangle.
    if (regions[cell] > 0) place_something(plan, cell, values[cell], regions);
  }
}

void place_something(FloorPlan& plan, Cell cell, double value, const Grid<int>& regions) {
  const auto is_pit = [](int code) { return code == code_of(Obj::pit); };
  // A value of 0.25 is too low on floor 3, at 0.75, but enough on floor 4, at exactly 1.
  if (value * plan.request.floor_level < 1 || plan.ground()[cell] == Tile::vault) return;
  if (find_in_disk(plan.objects(), cell, 1, is_pit)) return;
  grid_combine_replacer(plan.objects(), regions, code_of(Obj::water), regions[cell]);
}

rt::PathGrid mp_grid_custom_wallin(const Grid<int>& room_ids) {
  rt::PathGrid ways(room_ids.width(), room_ids.height());
  for (const Cell cell : room_ids.bounds().grown(-1)) {
    // The minimum of the nine cells shows whether any is outside the rooms, which relies on
    // `no_room` being lower than every room number.
    const bool inland = room_ids.min(Region::around(cell, 1)) != no_room;
    ways.set_blocked(cell, room_ids[cell] == no_room || inland);
  }
  return ways;
}

bool skeleton_fix(const Grid<std::uint8_t>& skeleton, Cell cell) {
  const auto is_road = [&](Cell step) { return safe_grid_get(skeleton, cell + step) == 1; };
  return std::ranges::any_of(diagonal_steps, [&](Cell corner) {
    // For the corner (1, -1) this reads that cell, (1, 0) and (0, -1): the other three of the
    // block. The cell itself is not read.
    return is_road(corner) && is_road({corner.x, 0}) && is_road({0, corner.y});
  });
}

FloorLook Genmap_0() { return Get_Genmap(0, EntityMap{}); }

FloorLook Genmap_1() {
  return {.default_ground = Tile::ash,
          .default_walls = Tile::basalt,
          .default_music = Snd::deep_dungeon_music,
          .graphics_controller = {.torch = static_cast<int>(Fx::blue_flame_lick)}};
}

void Randomize_Room(const FloorRequest& request, rt::Random& random) {
  constexpr double reach_per_floor = 100'000;
  constexpr int largest_seed = 1 << 24;
  // Starting from the request's seed makes the outcome depend on the request alone, not on what
  // was drawn before.
  random.reseed(request.seed);
  const double drawn = drandom(reach_per_floor * request.floor_level, random);
  // The bound is 300,000 on floor 3 and first passes the largest seed, 16,777,216, on floor 168;
  // the wrap brings such draws back into range.
  random.reseed(wrap(drawn, -largest_seed, largest_seed));
}

}  // namespace mv
