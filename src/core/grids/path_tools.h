#pragma once

#include "core/grids/grid_tools.h"
#include "runtime/paths/path_grid.h"

namespace mv {

enum class Passage { blocked, clear };

/// Stamps a shape: sets the path cell at `offset` plus each cell of `source` that holds
/// `reference`.
template <class T>
void grid_replace_mp_grid_region(rt::PathGrid& paths, Passage passage, const Grid<T>& source,
                                 const CellOf<T>& reference, Cell offset) {
  for (const Cell cell : source.bounds()) {
    if (source[cell] == reference) paths.set_blocked(cell + offset, passage == Passage::blocked);
  }
}

/// Blocks every cell that holds `value`.
template <class T>
void grid_to_mp_grid(const Grid<T>& grid, rt::PathGrid& paths, const CellOf<T>& value) {
  grid_replace_mp_grid_region(paths, Passage::blocked, grid, value, {});
}

/// Whether any cell from `first` up to, but not including, `end` is blocked.
bool mp_grid_get_region(const rt::PathGrid& paths, Cell first, Cell end);

// These three work on path grids of one-pixel cells.

/// Whether a walk in steps of two meets a blocked cell.
bool mp_collision_line(const rt::PathGrid& paths, Vec2 from, Vec2 to);
/// The same walk with a square of side `width`.
bool mp_collision_line_width(const rt::PathGrid& paths, Vec2 from, Vec2 to, double width);
/// Moves by `step`, or as much of it as is free, edging round what is in the way toward `target`.
void smart_check_move(rt::Instance& self, const rt::PathGrid& solids, Vec2 step, Vec2 target);

/// The room's far edges count as inside.
bool outside_room(Vec2 point);
bool outside_generation(Vec2 point, double margin);

}  // namespace mv
