#pragma once

#include <map>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/basics.h"
#include "core/errors.h"

namespace mv {

/// A cell's type as a parameter that takes no part in deduction, so that literals convert.
template <class T>
using CellOf = std::type_identity_t<T>;

/// Whether to act where a cell equals the reference or where it differs.
enum class Match { equal, different };

// Access that forgives cells outside the grid.

template <class T>
T safe_grid_get_alt(const Grid<T>& grid, Cell cell, const CellOf<T>& outside) {
  return grid.contains(cell) ? grid[cell] : outside;
}
template <class T>
T safe_grid_get(const Grid<T>& grid, Cell cell) {
  return safe_grid_get_alt(grid, cell, T{});
}
template <class T>
void safe_grid_set(Grid<T>& grid, Cell cell, const CellOf<T>& value) {
  if (grid.contains(cell)) grid[cell] = value;
}
template <class T>
void safe_grid_set_region(Grid<T>& grid, const Region& region, const CellOf<T>& value) {
  grid.fill(region, value);
}
/// Also notes each cell written.
template <class T>
void custom_safe_grid_set(Grid<T>& grid, Cell cell, const CellOf<T>& value,
                          std::vector<Cell>& written) {
  if (!grid.contains(cell)) return;
  grid[cell] = value;
  written.push_back(cell);
}

// Replacing.

template <class T>
void grid_wipe(Grid<T>& grid, const CellOf<T>& value) {
  grid.fill(value);
}

/// Within the region, writes `value` wherever `test` holds `wanted`.
template <class T, class U>
void grid_replace_region_abstract(Grid<T>& grid, const Region& region, const CellOf<T>& value,
                                  const Grid<U>& test, const CellOf<U>& wanted) {
  for (const Cell cell : region.clipped(grid.bounds())) {
    if (test[cell] == wanted) grid[cell] = value;
  }
}
template <class T>
void grid_replace_region(Grid<T>& grid, const Region& region, CellOf<T> from, CellOf<T> to) {
  grid_replace_region_abstract(grid, region, to, grid, from);
}
template <class T>
void grid_replace(Grid<T>& grid, CellOf<T> from, CellOf<T> to) {
  grid_replace_region(grid, grid.bounds(), from, to);
}
template <class T, class U>
void grid_combine_replacer(Grid<T>& grid, const Grid<U>& other, const CellOf<T>& value,
                           const CellOf<U>& wanted) {
  grid_replace_region_abstract(grid, grid.bounds(), value, other, wanted);
}

/// Within the region, everything but `keep` becomes `value`.
template <class T>
void grid_exeption_region(Grid<T>& grid, const Region& region, CellOf<T> keep, CellOf<T> value) {
  for (const Cell cell : region.clipped(grid.bounds())) {
    if (grid[cell] != keep) grid[cell] = value;
  }
}
template <class T>
void grid_replace_not(Grid<T>& grid, CellOf<T> keep, CellOf<T> value) {
  grid_exeption_region(grid, grid.bounds(), keep, value);
}

/// Stamps a shape: writes `value` at `offset` plus each cell of `source` that matches `reference`.
template <class T, class U>
void grid_replace_grid_region(Grid<T>& grid, const CellOf<T>& value, const Grid<U>& source,
                              const CellOf<U>& reference, Match match, Cell offset) {
  for (const Cell cell : source.bounds().clipped(grid.bounds().moved(Cell{} - offset))) {
    if ((source[cell] == reference) == (match == Match::equal)) grid[cell + offset] = value;
  }
}
template <class T, class U>
void grid_replace_grid(Grid<T>& grid, const CellOf<T>& value, const Grid<U>& source,
                       const CellOf<U>& reference, Match match) {
  grid_replace_grid_region(grid, value, source, reference, match, {});
}

/// Writes `value` wherever the mask is true.
template <class T, class U>
void grid_combine(Grid<T>& grid, const Grid<U>& mask, const CellOf<T>& value) {
  for (const Cell cell : grid.bounds()) {
    if (rt::is_true(mask[cell])) grid[cell] = value;
  }
}

/// Lets `first` show through wherever `second` holds `hole`. Fatal when their sizes differ.
template <class T>
void grid_merge(const Grid<T>& first, Grid<T>& second, const CellOf<T>& hole) {
  if (first.bounds() != second.bounds()) {
    MV_Error("grid_merge - Grid merge failed.", Severity::fatal);
    return;
  }
  for (const Cell cell : second.bounds()) {
    if (second[cell] == hole) second[cell] = first[cell];
  }
}

template <class T>
void grid_set_border(Grid<T>& grid, int thickness, const CellOf<T>& value) {
  const Region inside = grid.bounds().grown(-thickness);
  for (const Cell cell : grid.bounds()) {
    if (!inside.contains(cell)) grid[cell] = value;
  }
}

/// What leaves by one edge comes back by the other.
template <class T>
void grid_translate(Grid<T>& grid, Cell shift) {
  const auto cycled = [](int value, int size) { return (value % size + size) % size; };
  const Grid<T> before = grid;
  for (const Cell cell : grid.bounds()) {
    const Cell to = cell + shift;
    grid(cycled(to.x, grid.width()), cycled(to.y, grid.height())) = before[cell];
  }
}

// Tests and statistics.

template <class T>
T grid_max(const Grid<T>& grid) {
  return grid.max(grid.bounds());
}

/// How many cells of the region hold `value`.
template <class T>
int grid_mode_total(const Grid<T>& grid, const Region& region, const CellOf<T>& value) {
  int total = 0;
  for (const Cell cell : region.clipped(grid.bounds())) total += grid[cell] == value;
  return total;
}

/// The commonest value; the smallest among equals.
template <class T>
std::optional<T> grid_get_mode(const Grid<T>& grid, const Region& region) {
  std::map<T, int> counts;
  for (const Cell cell : region.clipped(grid.bounds())) ++counts[grid[cell]];
  if (counts.empty()) return std::nullopt;
  const auto rarer = [](const auto& a, const auto& b) { return a.second < b.second; };
  return std::max_element(counts.begin(), counts.end(), rarer)->first;
}

/// The mean of the region without one cell. Cells outside the grid count as 0.
template <class T>
double grid_get_mean_xy_exception(const Grid<T>& grid, const Region& region, Cell skipped) {
  double sum = 0;
  int count = 0;
  for (const Cell cell : region) {
    if (cell == skipped) continue;
    sum += safe_grid_get(grid, cell);
    ++count;
  }
  return sum / count;
}

/// Whether all four side neighbours hold `value`, which is not 0.
template <class T>
bool grid_surround_custom(const Grid<T>& grid, Cell cell, const CellOf<T>& value) {
  const auto holds = [&](Cell step) { return grid[cell + step] == value; };
  return value != T{} && std::all_of(cardinal_direction.begin(), cardinal_direction.end(), holds);
}

/// Whether any side neighbour holds `value`. Cells outside the grid count as 0.
template <class T>
bool grid_get_cardinal_check(const Grid<T>& grid, Cell cell, const CellOf<T>& value) {
  const auto holds = [&](Cell step) { return safe_grid_get(grid, cell + step) == value; };
  return std::any_of(cardinal_direction.begin(), cardinal_direction.end(), holds);
}

/// Calls `routine(cell, grid)` row by row. Gives the last result, or -1 without cells.
template <class T, class Routine>
double grid_execute(Routine routine, Grid<T>& grid) {
  double result = -1;
  for (int y = 0; y < grid.height(); ++y) {
    for (int x = 0; x < grid.width(); ++x) result = routine(Cell{x, y}, grid);
  }
  return result;
}

/// Inside the outer ring, each `from` beside a 1 becomes `to`. Later cells see earlier changes.
template <class T>
void grid_near(Grid<T>& grid, CellOf<T> from, CellOf<T> to) {
  for (const Cell cell : grid.bounds().grown(-1)) {
    if (grid[cell] != from) continue;
    if (grid_mode_total(grid, Region::around(cell, 1), 1) > (from == 1 ? 1 : 0)) grid[cell] = to;
  }
}

}  // namespace mv
