/*
 * Keeps track of the doorways still open while rooms are chained together. A grid holds the way
 * each entry opens, and a list of the same cells serves random draws; the grid decides whether a
 * listed cell still counts. For each room, entry_point either opens its markers as new entries or
 * closes the entries they meet.
 */
#include "altgen/features/entries.h"

#include <algorithm>

#include "core/grids/grid_tools.h"
#include "floorgen/level_queries.h"

namespace mv {
namespace {

constexpr EnumArray<Side, rt::ObjectId, sides.size()> markers{
    {Obj::EP_right, Obj::EP_up, Obj::EP_left, Obj::EP_down}};
constexpr Side sweep_order[] = {Side::right, Side::left, Side::up, Side::down};

/// A sweep takes one marker a side; only some rooms with more get a further one.
bool sweeps_again(const Grid<int>& waiting, Side joined) {
  // Each case asks only for sides that the next sweep will take, so every repeat uses up markers
  // and the loop ends.
  const auto has = [&](Side side) { return find_marker(waiting, side).has_value(); };
  switch (joined) {
    case Side::right: return has(Side::down) && has(Side::left);
    case Side::left: return has(Side::down) && has(Side::up);
    case Side::down: return has(Side::right);
    case Side::up: break;
  }
  return false;
}

}  // namespace

std::optional<Cell> find_marker(const Grid<int>& objects, Side side) {
  return objects.find(code_of(markers[side]));
}

void list_delete_dual_index(std::vector<Cell>& list, Cell cell) {
  if (const auto found = std::ranges::find(list, cell); found != list.end()) list.erase(found);
}

bool OpenEntries::any() const {
  return std::ranges::any_of(Entry_List,
                             [this](Cell cell) { return entry_grid[cell].has_value(); });
}

void OpenEntries::open(Cell cell, Side side) {
  // Opening a cell twice replaces its side but lists it twice, and close removes just one listing.
  entry_grid[cell] = side;
  Entry_List.push_back(cell);
}

void OpenEntries::close(Cell cell) {
  entry_grid[cell].reset();
  list_delete_dual_index(Entry_List, cell);
}

void entry_point(const Grid<int>& objects, OpenEntries& entries, Cell corner, Side joined) {
  // A copy, so that used markers can be struck off without changing the room.
  Grid<int> waiting = objects;
  do {
    for (const Side side : sweep_order) {
      const std::optional<Cell> marker = find_marker(waiting, side);
      if (side == joined || !marker) continue;
      waiting[*marker] = no_object;
      const Cell beyond = corner + *marker + cardinal_direction[side];
      if (safe_grid_get(entries.entry_grid, beyond)) {
        entries.close(beyond);
      } else {
        entries.open(corner + *marker, side);
      }
    }
  } while (sweeps_again(waiting, joined));
}

}  // namespace mv
