#pragma once

// An entry is a doorway that no room has been joined to yet.

#include <optional>
#include <vector>

#include "core/basics.h"
#include "core/grids/level_grid.h"

namespace mv {

/// The first marker, column by column, of a doorway that opens toward `side`.
std::optional<Cell> find_marker(const Grid<int>& objects, Side side);

/// Removes the first entry at that cell, if there is one.
void list_delete_dual_index(std::vector<Cell>& list, Cell cell);

/// The entries of a floor that is being chained together.
struct OpenEntries {
  /// The way that the entry on each cell opens.
  Grid<std::optional<Side>> entry_grid{room_width_height, room_width_height};
  /// To draw from. It may name a cell twice, or one that has been closed since.
  std::vector<Cell> Entry_List;

  bool any() const;
  void open(Cell cell, Side side);
  void close(Cell cell);
};

/// Opens an entry on the markers of a room about to be set down at `corner`, but for those that
/// face the `joined` way. Where a marker faces an entry, that is closed instead.
void entry_point(const Grid<int>& objects, OpenEntries& entries, Cell corner, Side joined);

}  // namespace mv
