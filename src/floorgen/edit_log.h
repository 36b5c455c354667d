#pragma once

#include <vector>

#include "core/game.h"
#include "core/grids/level_grid.h"
#include "runtime/data/value.h"

namespace mv {

/// A lasting change to a floor. Floors are never stored: only their edits are.
struct Edit {
  Cell cell;
  int layer = Layer::ground;
  int code = 0;

  friend bool operator==(const Edit&, const Edit&) = default;
};
/// Oldest first.
using EditLog = std::vector<Edit>;

struct FloorEdits {
  EditLog memlist;
};
/// Every change made to this floor, on this visit and earlier ones.
inline EditLog& memlist() { return floor_state<FloorEdits>().memlist; }

/// Notes a change to the cell that holds a room point. The caller makes the change itself.
inline void add_savable_edit(Vec2 position, int layer, int code) {
  memlist().push_back({cell_at(position), layer, code});
}

/// The stored form: x, y, layer and code of each edit in turn.
rt::List edits_to_list(const EditLog& log);
/// Passes over whatever is not four whole numbers.
EditLog edits_from_list(const rt::List& stored);

/// The cells of the treasure chests, in the order that they are made and roll their contents.
std::vector<Cell> treasure_chest_cells(const GridArray& level);

/// Applies the edits to a fresh floor, leaving the start, the stairs and unlocked doors alone and
/// passing over edits that make no sense. Gives the cells whose treasure chest it took away.
std::vector<Cell> replay_edits(GridArray& level, const EditLog& log);

}  // namespace mv
