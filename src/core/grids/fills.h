#pragma once

#include <vector>

#include "core/basics.h"

namespace mv {

// Fills spread through side neighbours only.

/// Replaces the patch of equal cells round `seed`. False when the seed is outside the grid or
/// already holds the value.
bool grid_flood_fill(Grid<int>& grid, Cell seed, int value);
/// The same, giving the cells in the order they were filled.
std::vector<Cell> custom_flood_fill(Grid<int>& grid, Cell seed, int value);

/// Paints outward from the neighbours of `start` until it meets `value` or the edge of `area`.
void fill_grid(Grid<int>& grid, int value, Cell start, const Region& area);
/// The same from `start` itself.
void fill_grid_space(Grid<int>& grid, int value, Cell start, const Region& area);

}  // namespace mv
