/*
 * Works out where a new room goes from entries sorted by the way they face. With markers,
 * get_entry_points aligns the room's marker to a random entry; without them, find_entry picks the
 * entry and get_xpos and get_ypos slide the room along it. Columns and rows live in parallel
 * lists, so one index has to serve both.
 */
#include "altgen/features/joining.h"

#include <algorithm>

#include "altgen/features/entries.h"

namespace mv {
namespace {

int random_index(const std::vector<int>& list, rt::Random& random) {
  return random.whole(static_cast<int>(list.size()) - 1);
}

/// The two lists of a direction can fall out of step, so one may be too short: that reads as 0.
int value_at(const std::vector<int>& list, int index) {
  return index < std::ssize(list) ? list[index] : 0;
}

int take_at(std::vector<int>& list, int index) {
  const int value = value_at(list, index);
  if (index < std::ssize(list)) list.erase(list.begin() + index);
  return value;
}

void erase_first(std::vector<int>& list, int value) {
  // A missing value gives an index equal to the size, and take_at then erases nothing.
  take_at(list, static_cast<int>(std::ranges::find(list, value) - list.begin()));
}

}  // namespace

bool get_entry_points(Side direction, const GridArray& room, EntryLists& lists, Cell& join,
                      rt::Random& random) {
  EntryList& facing = rdir_to_list(lists, direction);
  if (facing.x.empty()) return true;
  const int index = random_index(facing.x, random);
  const std::optional<Cell> marker = find_marker(room[Layer::object], opposite(direction));
  // Checked before anything is taken, so a failure leaves the lists and join unchanged.
  if (!marker) return false;

  EntryList& facing_back = rdir_to_list(lists, opposite(direction));
  erase_first(facing_back.x, marker->x);
  erase_first(facing_back.y, marker->y);
  // The index drawn earlier still holds, since the erasures above touched only the opposite
  // direction's lists.
  const Cell entry{take_at(facing.x, index), take_at(facing.y, index)};
  // Going up from entry (8, 5) with a marker at (2, 4) gives (6, 0), so the marker lands on (8,
  // 4).
  join = entry - *marker + cardinal_direction[direction];
  return true;
}

void find_entry(Side direction, EntryLists& lists, Cell& join, rt::Random& random) {
  EntryList& facing = rdir_to_list(lists, direction);
  if (facing.x.empty()) return;
  const int index = random_index(facing.x, random);
  if (value_at(facing.x, index) != 0) join.x = take_at(facing.x, index);
  if (value_at(facing.y, index) != 0) join.y = take_at(facing.y, index);
}

int get_xpos(Side direction, int width, Cell join, rt::Random& random) {
  if (direction == Side::right) return join.x - width;
  if (direction == Side::left) return join.x;
  // A width of 5 and a join column of 10 give a left column from 6 to 10, so the room always
  // covers column 10.
  return join.x - random.whole(width - 1);
}

int get_ypos(Side direction, int height, Cell join, rt::Random& random) {
  if (direction == Side::up) return join.y - height;
  if (direction == Side::down) return join.y;
  return join.y - random.whole(height - 1);
}

}  // namespace mv
