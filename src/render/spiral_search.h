#pragma once

// Searches that wind outward from the middle of a box. They visit as many positions as the
// distances between the box's corners multiply to, and a position off the grid is its nearest cell.

#include "core/basics.h"

namespace mv {

struct SpiralFind {
  Cell cell;
  int value = 0;

  friend bool operator==(const SpiralFind&, const SpiralFind&) = default;
};

/// Calls `visit` with each cell and its value until it returns false. The legs go 2 left, 1 up,
/// 3 right, 2 down, 4 left, 3 up and so on, which suits a box wider than it is high.
template <class T, class Visit>
void walk_spiral(const Grid<T>& grid, const Region& box, Visit visit) {
  constexpr std::array turns = {Side::left, Side::up, Side::right, Side::down};
  const Cell span{box.x2 - box.x1, box.y2 - box.y1};
  Cell at = box.corner() + nearest_cell({span.x / 2.0, span.y / 2.0});

  int to_visit = span.x * span.y;
  for (int leg = 0; to_visit > 0; ++leg) {
    const int length = leg / 2 + (leg % 2 == 0 ? 2 : 1);
    for (int step = 0; step < length && to_visit > 0; ++step, --to_visit) {
      const Cell cell{std::clamp(at.x, 0, grid.width() - 1),
                      std::clamp(at.y, 0, grid.height() - 1)};
      if (!visit(SpiralFind{cell, static_cast<int>(grid[cell])})) return;
      at = at + cardinal_direction[turns[leg % turns.size()]];
    }
  }
}

/// The first cell at or below the threshold, else the first of the smallest.
template <class T>
SpiralFind grid_find_xy_min(const Grid<T>& grid, const Region& box, int threshold) {
  constexpr int nothing_found = 100000;
  SpiralFind least{.value = nothing_found};
  walk_spiral(grid, box, [&](const SpiralFind& here) {
    if (here.value < least.value) least = here;
    return here.value > threshold;
  });
  return least;
}

/// The first cell above 1 and below the limit, else (0, 0) with the limit.
template <class T>
SpiralFind grid_find_xy_min_exception(const Grid<T>& grid, const Region& box, int limit) {
  SpiralFind found{.value = limit};
  walk_spiral(grid, box, [&](const SpiralFind& here) {
    if (here.value > 1 && here.value < limit) found = here;
    return found.value == limit;
  });
  return found;
}

}  // namespace mv
