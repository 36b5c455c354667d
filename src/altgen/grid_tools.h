#pragma once

#include <cmath>
#include <string_view>

#include "core/grids/grid_tools.h"
#include "floorgen/triangulation.h"
#include "runtime/random.h"

namespace mv {

/// The cells that may spread to a neighbour. The margin keeps growth off the border.
inline Region spreading_area(const Grid<int>& grid) {
  const Region inner = grid.bounds().grown(-(border_depth + 1));
  return {inner.x1, inner.y1, inner.x2 - 1, inner.y2 - 1};
}

/// Lets `fill` creep into `target` from every cell that has strength left, until a sweep converts
/// nothing. Each sweep costs a cell one strength, and a converted cell gains its neighbour's.
void grid_bleed(Grid<int>& codes, Grid<double>& strengths, int target, int fill,
                rt::Random& random);

/// Grows a rectangle of `match` round the seed, by its corners first, and writes `value` over it.
void grid_filler(Grid<int>& grid, Cell seed, int value, int match);

/// Each cell uniform in [low, high).
Grid<double> Noise_Grid(int width, int height, double low, double high, rt::Random& random);

/// The same fill as `grid_flood_fill`.
bool distal_flood_fill(Grid<int>& grid, Cell seed, int value);

/// Whether any of the eight neighbours holds `value`.
template <class T>
bool grid_surrounded(const Grid<T>& grid, Cell cell, const CellOf<T>& value) {
  return grid_mode_total(grid, Region::around(cell, 1), value) > (grid[cell] == value ? 1 : 0);
}

/// Every cell that is not 0 becomes `value`.
template <class T>
void grid_nonzero(Grid<T>& grid, const CellOf<T>& value) {
  grid_replace_not(grid, T{}, value);
}

template <class T>
int grid_count(const Grid<T>& grid, const CellOf<T>& value) {
  return grid_mode_total(grid, grid.bounds(), value);
}

/// The first cell, column by column, within `radius` of `centre` whose value passes the test.
template <class T, class Test>
std::optional<Cell> find_in_disk(const Grid<T>& grid, Cell centre, double radius, Test test) {
  for (const Cell cell : grid.disk(centre.x, centre.y, radius)) {
    if (test(grid[cell])) return cell;
  }
  return std::nullopt;
}

/// How far `value` lies from `from` toward `to`: the inverse of a blend.
constexpr double ilerp(double from, double to, double value) {
  return (value - from) / (to - from);
}

inline bool is_even(double number) { return std::fmod(number, 2) == 0; }

constexpr std::string_view string_direction(Side side) {
  constexpr EnumArray<Side, std::string_view, 4> words{{"right", "up", "left", "down"}};
  return words[side];
}

}  // namespace mv
