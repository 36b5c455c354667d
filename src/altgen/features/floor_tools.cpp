/*
 * Works over a level in place: two ways of walling the edge of the ground, a random scatter of
 * creatures, and the blocking of solid cells in a path grid. The wall functions judge edges by the
 * ground layer, which they leave alone, so a wall set early in a sweep does not turn later cells
 * into edges.
 */
#include "altgen/features/floor_tools.h"

#include "floorgen/floor_plan.h"
#include "floorgen/level_queries.h"

namespace mv {
namespace {

constexpr double start_clearance = 7;
/// No creature is put on or beside these codes of the wall and overlay layers.
constexpr int shunned_wall = 1;
constexpr int shunned_overlay = 36;
/// So many that a floor's only fit cell is not missed.
constexpr int most_misses = 100'000;

bool suits_a_creature(const GridArray& level, Cell cell) {
  const auto within = [&](double radius, int layer, int code) {
    return find_in_disk(level[layer], cell, radius, [code](int held) { return held == code; });
  };
  // The cell itself must have ground and no wall; the disks then keep it off the void, the shunned
  // codes and the start.
  return level[Layer::ground][cell] != Tile::none && level[Layer::wall][cell] == Tile::none &&
         !within(1, Layer::ground, Tile::none) && !within(1, Layer::wall, shunned_wall) &&
         !within(1, Layer::overlay, shunned_overlay) &&
         !within(start_clearance, Layer::creature, start_mark);
}

}  // namespace

void Plug_Wall_Holes(GridArray& level, int default_walls) {
  const Grid<int>& ground = level[Layer::ground];
  for (const Cell cell : ground.bounds()) {
    int& wall = level[Layer::wall][cell];
    if (ground[cell] == Tile::none || wall != Tile::none) continue;
    if (grid_get_cardinal_check(ground, cell, Tile::none)) wall = default_walls;
  }
}

void add_walls(GridArray& level, int default_walls) {
  const Grid<int>& ground = level[Layer::ground];
  for (const Cell cell : ground.bounds()) {
    // Relies on Tile::none being the lowest code: a maximum above it means that one of the nine
    // cells is ground.
    if (ground[cell] == Tile::none && ground.max(Region::around(cell, 1)) != Tile::none) {
      level[Layer::wall][cell] = default_walls;
    }
  }
}

void Spawn_Enemies(GridArray& level, std::vector<rt::ObjectId>& creatures, int count,
                   rt::Random& random) {
  int placed = 0;
  int misses = 0;
  do {
    const int column = random.whole(whole_floor.x2);
    const Cell cell{column, random.whole(whole_floor.y2)};
    if (suits_a_creature(level, cell)) {
      // The front of a fresh shuffle is an even pick over the entries, so a creature listed twice
      // comes up twice as often.
      random.shuffle(creatures);
      level[Layer::creature][cell] = code_of(creatures.front());
      ++placed;
      // Only misses in a row count toward the limit.
      misses = 0;
    } else if (++misses == most_misses) {
      throw GenerationError("Spawn_Enemies - No cell can take a creature.");
    }
  } while (placed < count);
}

void mp_refresh(const Grid<int>& grid, rt::PathGrid& solids) {
  constexpr Rect reach{-2, -3, 18, 18};
  for (const Cell cell : grid.bounds()) {
    if (grid[cell] != 1) continue;
    // For a cell whose corner is at pixel (160, 160), the box runs from (158, 157) to (178, 178),
    // and the path cells from one corner to the other are blocked.
    const Rect pixels = reach.moved(corner_of(cell));
    const Cell first = solids.cell_at(pixels.corner());
    const Cell last = solids.cell_at({pixels.right, pixels.bottom});
    solids.block(Region{first.x, first.y, last.x, last.y});
  }
}

}  // namespace mv
