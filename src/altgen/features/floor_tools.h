#pragma once

#include <vector>

#include "altgen/grid_tools.h"
#include "core/grids/level_grid.h"
#include "runtime/paths/path_grid.h"
#include "runtime/random.h"

namespace mv {

/// Walls every open cell of ground that has a side toward the void. The ground stays.
void Plug_Wall_Holes(GridArray& level, int default_walls);
/// Walls every cell of the void that touches ground, if only by a corner.
void add_walls(GridArray& level, int default_walls);

/// Scatters creatures over open ground, away from the start. A count below 1 still tries one cell.
/// The list, which is not empty, is left shuffled. Throws `GenerationError` when there is no room.
void Spawn_Enemies(GridArray& level, std::vector<rt::ObjectId>& creatures, int count,
                   rt::Random& random);

/// Blocks, with a small margin, the room pixels of every cell that holds 1.
void mp_refresh(const Grid<int>& grid, rt::PathGrid& solids);

/// How many cells hold anything else.
template <class T>
int grid_nonhits(const Grid<T>& grid, const CellOf<T>& value) {
  return grid.width() * grid.height() - grid_count(grid, value);
}

}  // namespace mv
