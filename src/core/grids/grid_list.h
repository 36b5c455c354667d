#pragma once

#include <optional>

#include "core/basics.h"
#include "runtime/data/value.h"

namespace mv {

/// A grid with a short column of values in each cell. A cell may hold no list at all.
using GridList = Grid<std::optional<rt::List>>;

GridList grid_list_create(int width, int height);
/// Gives every cell a new, empty list.
void grid_make_list(GridList& grid);
/// Takes every list away; the grid stays.
void grid_list_destroy(GridList& grid);
/// Empties every list.
void grid_list_clear(GridList& grid);

// Setting past a list's end grows it with zeros. Cells without a list, and cells outside the
// grid, are passed over.
void grid_list_set(GridList& grid, Cell cell, std::size_t index, const rt::Value& value);
void grid_list_set_region(GridList& grid, const Region& region, std::size_t index,
                          const rt::Value& value);
void grid_list_replace(GridList& grid, std::size_t index, const rt::Value& value);
/// Makes the cell's list first if it has none; a cell outside the grid is passed over.
void grid_list_force_set(GridList& grid, Cell cell, std::size_t index, const rt::Value& value);

/// Absent outside the grid, without a list or past its end.
rt::Value grid_list_get(const GridList& grid, Cell cell, std::size_t index);
/// Whether any cell of the region has the value at the index.
bool grid_list_get_region(const GridList& grid, const Region& region, std::size_t index,
                          const rt::Value& value);
/// The same without the far row and column, and false unless both corners are inside the grid.
bool grid_list_check(const GridList& grid, std::size_t index, const rt::Value& value,
                     const Region& region);
bool grid_list_check_point(const GridList& grid, std::size_t index, const rt::Value& value,
                           Cell cell);
/// Whether the element is a number above 0.
bool grid_list_check_any(const GridList& grid, std::size_t index, Cell cell);

/// Every absent element becomes 0.
void grid_list_define(GridList& grid);
/// Every implausibly large element becomes 0.
void grid_list_define_new(GridList& grid);
/// Shows every element in a message box of its own.
void grid_list_read(const GridList& grid);

}  // namespace mv
