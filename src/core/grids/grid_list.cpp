/*
 * Keeps an optional list of values in each grid cell and reads, writes, searches and tidies them
 * by cell and index. Writes by region or over the whole grid end in `grid_list_set`, and the
 * searches end in `grid_list_check_point`, so the rules for missing cells and lists live in those
 * two. A cell without a list differs from one with an empty list: plain setting passes over the
 * first and grows the second.
 */
#include "core/grids/grid_list.h"

#include <fmt/core.h>

#include "core/containers.h"
#include "core/grids/grid_tools.h"
#include "core/text/strings.h"
#include "runtime/host/dialogs.h"
#include "runtime/host/host.h"

namespace mv {
namespace {

// Cells without a list stay without one; `test` sees the elements of existing lists alone.
template <class Test>
void zero_where(GridList& grid, Test test) {
  for (std::optional<rt::List>& list : grid.cells()) {
    if (list) std::replace_if(list->begin(), list->end(), test, rt::Value(0));
  }
}

}  // namespace

GridList grid_list_create(int width, int height) {
  GridList grid(width, height);
  grid_make_list(grid);
  return grid;
}

void grid_make_list(GridList& grid) { grid_wipe(grid, rt::List()); }

void grid_list_destroy(GridList& grid) { grid_wipe(grid, std::nullopt); }

void grid_list_clear(GridList& grid) {
  for (std::optional<rt::List>& list : grid.cells()) {
    if (list) list->clear();
  }
}

void grid_list_set(GridList& grid, Cell cell, std::size_t index, const rt::Value& value) {
  // The last argument is the filler for any gap: setting index 3 of a one-element list puts 0 at 1
  // and 2.
  if (grid.contains(cell) && grid[cell]) list_assign(*grid[cell], index, value, rt::Value(0));
}

void grid_list_set_region(GridList& grid, const Region& region, std::size_t index,
                          const rt::Value& value) {
  for (const Cell cell : region.clipped(grid.bounds())) grid_list_set(grid, cell, index, value);
}

void grid_list_replace(GridList& grid, std::size_t index, const rt::Value& value) {
  grid_list_set_region(grid, grid.bounds(), index, value);
}

void grid_list_force_set(GridList& grid, Cell cell, std::size_t index, const rt::Value& value) {
  if (!grid.contains(cell)) return;
  // The list has to exist before the call below, which would otherwise pass over this cell.
  if (!grid[cell]) grid[cell].emplace();
  grid_list_set(grid, cell, index, value);
}

rt::Value grid_list_get(const GridList& grid, Cell cell, std::size_t index) {
  // The order matters: the list can be looked at only once the cell is known to be inside and to
  // have one.
  if (!grid.contains(cell) || !grid[cell] || index >= grid[cell]->size()) return {};
  return (*grid[cell])[index];
}

bool grid_list_get_region(const GridList& grid, const Region& region, std::size_t index,
                          const rt::Value& value) {
  // The region needs no clipping, since the point check answers false for cells outside the grid.
  for (const Cell cell : region) {
    if (grid_list_check_point(grid, index, value, cell)) return true;
  }
  return false;
}

bool grid_list_check(const GridList& grid, std::size_t index, const rt::Value& value,
                     const Region& region) {
  // The far corner must be inside the grid although its row and column are not searched: for x
  // from 2 to 5, columns 2 to 4 are searched.
  return grid.contains(region.corner()) && grid.contains({region.x2, region.y2}) &&
         grid_list_get_region(grid, {region.x1, region.y1, region.x2 - 1, region.y2 - 1}, index,
                              value);
}

bool grid_list_check_point(const GridList& grid, std::size_t index, const rt::Value& value,
                           Cell cell) {
  // A missing list never matches, even when `value` is absent. With a list present, an index past
  // its end is compared as an absent value.
  return grid.contains(cell) && grid[cell] && grid_list_get(grid, cell, index) == value;
}

bool grid_list_check_any(const GridList& grid, std::size_t index, Cell cell) {
  return grid_list_get(grid, cell, index).number_or(0) > 0;
}

void grid_list_define(GridList& grid) {
  zero_where(grid, [](const rt::Value& value) { return value.is_absent(); });
}

void grid_list_define_new(GridList& grid) {
  constexpr double largest_plausible = 100000;
  // The limit itself is kept: 100000 stays and 100001 becomes 0. Large negative numbers stay too.
  zero_where(grid, [](const rt::Value& value) { return value.number_or(0) > largest_plausible; });
}

void grid_list_read(const GridList& grid) {
  for (int y = 0; y < grid.height(); ++y) {
    for (int x = 0; x < grid.width(); ++x) {
      int index = 0;
      // An empty list stands in for a missing one, so such cells show nothing.
      for (const rt::Value& value : grid(x, y).value_or(rt::List())) {
        rt::host().dialogs().show_message(
            fmt::format("x: {}y: {}z: {}Val: {}", x, y, index++, value_text(value)));
      }
    }
  }
}

}  // namespace mv
