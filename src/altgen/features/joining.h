#pragma once

// Finds the place of a room from entries that are kept by direction.

#include <vector>

#include "core/grids/level_grid.h"
#include "runtime/random.h"

namespace mv {

/// The entries that face one way: an entry's column and row stand at equal positions.
struct EntryList {
  std::vector<int> x;
  std::vector<int> y;
};
using EntryLists = EnumArray<Side, EntryList, sides.size()>;

inline EntryList& rdir_to_list(EntryLists& lists, Side direction) { return lists[direction]; }

/// Takes a random entry that faces `direction`, and sets `join` to the corner at which the room's
/// marker meets it. False when the room has no such marker; without an entry, true and no change.
bool get_entry_points(Side direction, const GridArray& room, EntryLists& lists, Cell& join,
                      rt::Random& random);

/// Takes a random entry into `join`. A column or row of 0 is not taken, and stays in its list.
void find_entry(Side direction, EntryLists& lists, Cell& join, rt::Random& random);

// The left column and the top row of a room without markers, of which some side is to meet the
// entry at `join`.
int get_xpos(Side direction, int width, Cell join, rt::Random& random);
int get_ypos(Side direction, int height, Cell join, rt::Random& random);

}  // namespace mv
