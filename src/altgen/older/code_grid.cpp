/*
 * Works on a floor held as one layer of codes: it trims dead ends, fills the widest open places,
 * and turns the result into a level grid. The filler measures the clearance of each floor cell
 * once, then takes the widest place again and again, striking the area round it off the map so
 * that the next fill lands elsewhere. Rims and the thinning of obstacles come last, when all the
 * fills are down.
 */
#include "altgen/older/code_grid.h"

#include <fmt/core.h>

#include <algorithm>

#include "altgen/grid_tools.h"
#include "core/objects.h"
#include "core/stopwatch.h"
#include "floorgen/shapes.h"
#include "runtime/host/host.h"

namespace mv {
namespace {

/// Follows each dead end of `snake` back through `surround`, turning it into that.
void desnake(Grid<int>& codes, int snake, int surround) {
  for (Cell cell : codes.bounds().grown(-1)) {
    // The walk moves the loop's own copy of the cell, so the outer sweep carries on from where it
    // was. It may step onto the border, hence the guarded reads. A cell with two or more ways on
    // ends it, and a cell with none is turned and stays put, which also ends it.
    while (safe_grid_get(codes, cell) == snake) {
      const auto is_way_on = [&](Cell step) {
        return safe_grid_get(codes, cell + step) != surround;
      };
      if (std::ranges::count_if(cardinal_direction, is_way_on) > 1) break;
      codes[cell] = surround;
      const auto way_on = std::ranges::find_if(cardinal_direction, is_way_on);
      if (way_on != cardinal_direction.end()) cell = cell + *way_on;
    }
  }
}

/// The widest disk round a cell that meets neither wall nor rock; 0 when even the widest tried
/// fits.
double clearance_at(const Grid<int>& codes, Cell cell) {
  constexpr double first_radius = 2;
  constexpr double radius_step = 0.5;
  constexpr double radius_limit = 20;
  for (double radius = first_radius; radius < radius_limit; radius += radius_step) {
    int least = codes[cell], most = least;
    for (const Cell other : codes.disk(cell.x, cell.y, radius)) {
      least = std::min(least, codes[other]);
      most = std::max(most, codes[other]);
    }
    // Rock is 0 and wall is 2, so the lowest and highest codes of the disk tell whether either was
    // met. A wall first met at radius 2 gives 1.5; the largest result is 19.
    if (most == Code::wall || least == Code::rock) return radius - radius_step;
  }
  return 0;
}

Grid<double> clearance_map(const Grid<int>& codes) {
  Grid<double> clearance(codes.width(), codes.height());
  for (const Cell cell : spreading_area(codes)) {
    if (codes[cell] == Code::floor) clearance[cell] = clearance_at(codes, cell);
  }
  return clearance;
}

/// Every cell of the code takes one neighbour that is no wall.
void spread(Grid<int>& codes, int code, rt::Random& random) {
  for (const Cell cell : spreading_area(codes)) {
    if (codes[cell] != code) continue;
    const Cell step = random_step(random);
    // Tries the opposite side when the chosen one is wall. The sweep writes in place, so a cell
    // converted ahead of it may spread again in the same sweep.
    const Cell beside = codes[cell + step] != Code::wall ? cell + step : cell - step;
    if (codes[beside] != Code::wall) codes[beside] = code;
  }
}

void fill_widest_place(Grid<int>& codes, Grid<double>& clearance, int code, rt::Random& random) {
  constexpr double sweeps_per_radius = 0.6;
  const double size = grid_max(clearance);
  // The value was just read from this grid, so the search finds it. The map is not measured again
  // after a fill: zeroing twice the radius is what keeps later centres far enough off that the
  // disks, which never get larger, do not overlap before they spread.
  const Cell centre = *clearance.find(size);
  clearance.fill_disk(centre.x, centre.y, 2 * size, 0);
  codes.fill_disk(centre.x, centre.y, size, code);
  // A size of 5 gives 3 sweeps, and the smallest, 1.5, gives 1.
  for (int left = rt::nearest_int(size * sweeps_per_radius); left > 0; --left) {
    spread(codes, code, random);
  }
}

/// Gives the fluid its rim, and thins the obstacles to single ones that can be walked round.
void finish_fills(Grid<int>& codes, int fluid, int obstacle) {
  constexpr int far_margin = 3;
  for (const Cell cell : Region{1, 1, codes.width() - far_margin, codes.height() - far_margin}) {
    int& code = codes[cell];
    const bool by_wall = grid_surrounded(codes, cell, Code::wall);
    if (code == obstacle) {
      // Only cells with both coordinates odd survive, such as (5, 7) but not (4, 7), which leaves
      // a gap between any two obstacles.
      if (by_wall || is_even(cell.x) || is_even(cell.y)) code = Code::floor;
    } else if (code == fluid && fluid == Code::water) {
      // A rim cell counts as neither wall nor floor, so the rim stays one cell deep although the
      // grid changes during the pass.
      if (by_wall || grid_surrounded(codes, cell, Code::floor)) code = Code::water_edge;
    } else if (code == fluid && by_wall) {
      code = Code::floor;
    }
  }
}

std::optional<rt::ObjectId> object_of_code(int code) {
  switch (code) {
    case Code::water:
    case Code::water_edge: return Obj::water;
    case Code::stairs_up: return Obj::ascend;
    case Code::stairs_down: return Obj::decend;
    case Code::grass: return Obj::cave_grass;
    case Code::pit: return Obj::pit;
    case Code::pillar: return Obj::pillar;
    case Code::boulder: return Obj::boulder;
    default: return std::nullopt;
  }
}

}  // namespace

void Tarvik_Desnake(Grid<int>& codes) { desnake(codes, Code::floor, Code::wall); }

void Tarvik_Desnake_Walls(Grid<int>& codes) { desnake(codes, Code::wall, Code::floor); }

void Tarvik_Filler(Grid<int>& codes, Cell player_start, rt::Random& random) {
  constexpr int most_fluid_fills = 3;
  constexpr int most_obstacle_fills = 8;
  constexpr double kept_clear = 10;  // cells round the start
  constexpr double vast = 15;        // a place this wide always earns one more fill

  const Stopwatch watch;
  Grid<double> clearance = clearance_map(codes);
  int fluid_fills = random.whole(1, most_fluid_fills);
  const int obstacle_fills = random.whole(1, most_obstacle_fills);
  const int fluid = random.choose({Code::grass, Code::pit, Code::water});
  const int obstacle = random.choose({Code::pillar, Code::boulder});
  // Keeps the centres of fills away from the start; a disk centred just outside may still reach
  // in.
  clearance.fill_disk(player_start.x, player_start.y, kept_clear, 0);

  for (int made = 0; made < fluid_fills + obstacle_fills && grid_max(clearance) > 0; ++made) {
    fill_widest_place(codes, clearance, made < fluid_fills ? fluid : obstacle, random);
    // If the widest place left measures 12, the shortfall is 3 and the draw must come out 0 to
    // earn a fill; from 15 up it is certain. An extra fill is fluid while fluids are being laid.
    // Once obstacles have begun, the count made stays level with or ahead of the fluid count, so
    // it becomes one more obstacle fill.
    const int shortfall = std::max(rt::floor_int(vast - grid_max(clearance)), 0);
    if (random.whole(shortfall) == 0) ++fluid_fills;
  }
  finish_fills(codes, fluid, obstacle);
  rt::debug_output(fmt::format("Filler: {:.0f}", watch.elapsed()));
}

GridArray Thorn_Converter(const Grid<int>& codes, const FloorLook& look) {
  GridArray level = grid_array_create(codes.width(), codes.height(), Layer::count);
  for (const Cell cell : codes.bounds()) {
    const std::optional<rt::ObjectId> object = object_of_code(codes[cell]);
    if (codes[cell] == Code::wall) level[Layer::wall][cell] = look.default_walls;
    // Ground goes under objects as well, so water gets both layers, while rock leaves every layer
    // as created.
    if (codes[cell] == Code::floor || object) level[Layer::ground][cell] = look.default_ground;
    if (object) level[Layer::object][cell] = code_of(*object);
  }
  return level;
}

}  // namespace mv
