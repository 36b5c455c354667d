#pragma once

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "core/basics.h"

namespace mv {

/// Visits the cells of Bresenham's line, both ends included, until `visit` returns false. The walk
/// runs along the rising major axis, so it is the same whichever end comes first.
template <class Visit>
void walk_line(Cell from, Cell to, Visit visit) {
  const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
  if (steep) {
    std::swap(from.x, from.y);
    std::swap(to.x, to.y);
  }
  if (from.x > to.x) std::swap(from, to);

  const int run = to.x - from.x;
  const int rise = std::abs(to.y - from.y);
  const int step = from.y < to.y ? 1 : -1;
  double error = run / 2.0;
  for (Cell cell = from; cell.x <= to.x; ++cell.x) {
    if (!visit(steep ? Cell{cell.y, cell.x} : cell)) return;
    error -= rise;
    if (error < 0) {
      cell.y += step;
      error += run;
    }
  }
}

/// What stands on a line; anything but 0 counts.
enum class Sight {
  blocked,    ///< something lies between the ends
  clear,      ///< nothing at all
  ends_only,  ///< one end or both, and nothing between
};
Sight grid_get_line_check(const Grid<int>& grid, Cell from, Cell to);

/// Cells outside the grid count as 0.
std::int64_t safe_grid_get_line_sum(const Grid<int>& grid, Cell from, Cell to);
/// Cells outside the grid are skipped.
void grid_set_line(Grid<int>& grid, Cell from, Cell to, int value);

// For these, both ends lie inside the grid.
std::int64_t grid_get_line_sum(const Grid<int>& grid, Cell from, Cell to);
double grid_get_line_mean(const Grid<int>& grid, Cell from, Cell to);
int grid_get_line_min(const Grid<int>& grid, Cell from, Cell to);
int grid_get_line_max(const Grid<int>& grid, Cell from, Cell to);

struct ShortWalk {
  bool reached = false;
  bool from_wall = false;
};
/// Walks up to six unit steps straight at `to`, stopping at a wall or the edge.
ShortWalk linear_grid_line(const Grid<int>& walls, Cell from, Cell to);

}  // namespace mv
