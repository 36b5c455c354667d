/*
 * Spreads a value over cells joined by their sides. The flood fills replace one patch of equal
 * cells through a shared scanline routine and differ in the write callback they pass it. The
 * region fills paint over whatever they meet, using a stack. Both mark visited cells by the values
 * in the grid itself.
 */
#include "core/grids/fills.h"

#include <queue>

#include "core/grids/grid_tools.h"

namespace mv {
namespace {

/// Fills one vertical run at a time, queueing each unbroken stretch beside it once.
template <class Write>
bool scanline_fill(Grid<int>& grid, Cell seed, int value, Write write) {
  // If the seed already held `value`, written cells would still count as unfilled and could be
  // queued without end.
  if (!grid.contains(seed) || grid[seed] == value) return false;
  const int old = grid[seed];
  const auto unfilled = [&](Cell cell) { return grid.contains(cell) && grid[cell] == old; };

  std::queue<Cell> seeds({seed});
  const auto watch = [&](Cell beside, bool& in_stretch) {
    // The flag lets a stretch queue its first cell alone: with unfilled cells beside rows 2, 3 and
    // 5, rows 2 and 5 are queued.
    if (unfilled(beside) && !in_stretch) seeds.push(beside);
    in_stretch = unfilled(beside);
  };
  for (; !seeds.empty(); seeds.pop()) {
    Cell cell = seeds.front();
    while (unfilled(cell)) --cell.y;
    bool left = false;
    bool right = false;
    for (++cell.y; unfilled(cell); ++cell.y) {
      write(cell);
      watch(cell + cardinal_direction[Side::left], left);
      watch(cell + cardinal_direction[Side::right], right);
    }
  }
  return true;
}

}  // namespace

bool grid_flood_fill(Grid<int>& grid, Cell seed, int value) {
  return scanline_fill(grid, seed, value, [&](Cell cell) { grid[cell] = value; });
}

std::vector<Cell> custom_flood_fill(Grid<int>& grid, Cell seed, int value) {
  std::vector<Cell> filled;
  scanline_fill(grid, seed, value,
                [&](Cell cell) { custom_safe_grid_set(grid, cell, value, filled); });
  return filled;
}

void fill_grid(Grid<int>& grid, int value, Cell start, const Region& area) {
  for (const Cell step : cardinal_direction) fill_grid_space(grid, value, start + step, area);
}

void fill_grid_space(Grid<int>& grid, int value, Cell start, const Region& area) {
  const Region inside = area.clipped(grid.bounds());
  std::vector<Cell> waiting{start};
  while (!waiting.empty()) {
    const Cell cell = waiting.back();
    waiting.pop_back();
    // Tested on popping, because several neighbours can stack the same cell before it is painted.
    if (!inside.contains(cell) || grid[cell] == value) continue;
    grid[cell] = value;
    for (const Cell step : cardinal_direction) waiting.push_back(cell + step);
  }
}

}  // namespace mv
