/*
 * Answers questions about the cells on a straight line: what blocks it, and its sum, mean, lowest
 * and highest value. Most of the work runs through `walk_line`, with `fold_line` carrying a
 * running result from cell to cell. `linear_grid_line` instead moves a fractional position in unit
 * steps, so its cells can differ from those of `walk_line`.
 */
#include "core/grids/lines.h"

#include "core/grids/grid_tools.h"
#include "core/numbers.h"

namespace mv {
namespace {

template <class T, class Step>
T fold_line(Cell from, Cell to, T result, Step step) {
  walk_line(from, to, [&](Cell cell) {
    result = step(result, cell);
    return true;
  });
  return result;
}

}  // namespace

Sight grid_get_line_check(const Grid<int>& grid, Cell from, Cell to) {
  Sight sight = Sight::clear;
  walk_line(from, to, [&](Cell cell) {
    // A blocked result ends the walk at once, so a set end cell met later cannot turn it back into
    // `ends_only`.
    if (grid[cell] != 0) sight = cell == from || cell == to ? Sight::ends_only : Sight::blocked;
    return sight != Sight::blocked;
  });
  return sight;
}

std::int64_t safe_grid_get_line_sum(const Grid<int>& grid, Cell from, Cell to) {
  return fold_line(from, to, std::int64_t{0},
                   [&](std::int64_t sum, Cell cell) { return sum + safe_grid_get(grid, cell); });
}

void grid_set_line(Grid<int>& grid, Cell from, Cell to, int value) {
  walk_line(from, to, [&](Cell cell) {
    safe_grid_set(grid, cell, value);
    return true;
  });
}

std::int64_t grid_get_line_sum(const Grid<int>& grid, Cell from, Cell to) {
  // With both ends inside a rectangular grid, the cells between are inside too.
  assert(grid.contains(from) && grid.contains(to));
  return safe_grid_get_line_sum(grid, from, to);
}

double grid_get_line_mean(const Grid<int>& grid, Cell from, Cell to) {
  // The line has one cell per step of its longer axis, plus the first: from (0, 0) to (3, 1) that
  // is 4.
  const int cells = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) + 1;
  return static_cast<double>(grid_get_line_sum(grid, from, to)) / cells;
}

int grid_get_line_min(const Grid<int>& grid, Cell from, Cell to) {
  // Starting from a cell on the line keeps the result a value that really occurs there.
  return fold_line(from, to, grid[from], [&](int low, Cell at) { return std::min(low, grid[at]); });
}

int grid_get_line_max(const Grid<int>& grid, Cell from, Cell to) {
  return fold_line(from, to, grid[from], [&](int top, Cell at) { return std::max(top, grid[at]); });
}

ShortWalk linear_grid_line(const Grid<int>& walls, Cell from, Cell to) {
  constexpr int most_cells = 7;
  // The step has length 1 in cells, so a diagonal walk moves about 0.71 along each axis and can
  // visit a cell twice.
  const Vec2 step = unit_vector(rt::direction_to(corner_of(from), corner_of(to)));
  Vec2 place = corner_of(from) / cell_size;
  ShortWalk walk;
  for (int visited = 0; visited < most_cells; ++visited, place += step) {
    const Cell cell = nearest_cell(place);
    walk.reached = cell == to;
    // Arrival is tested before walls, so a target standing on a wall still counts as reached.
    if (walk.reached || place.x < 0 || place.y < 0 || !walls.contains(cell)) break;
    if (walls[cell] == 0) continue;
    // A wall is forgiven on the first visit alone, which lets a walk start from inside one.
    if (visited > 0) break;
    walk.from_wall = true;
  }
  return walk;
}

}  // namespace mv
