#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/basics.h"

namespace mv {

/// A room's box, with 1 on the cells that belong to the room.
using Shape = Grid<std::uint8_t>;

/// The words that a room's name is made of. Room kinds are matched against the same name.
namespace Role {
inline constexpr std::string_view main = "Main";            ///< large, walled, at a road's end
inline constexpr std::string_view player = "Player";        ///< beside the up stairs
inline constexpr std::string_view essential = "Essential";  ///< on the way from stairs to stairs
inline constexpr std::string_view key = "Key";
inline constexpr std::string_view locked = "Locked";
inline constexpr std::string_view treasure = "Treasure";
}  // namespace Role

constexpr bool has_role(std::string_view name, std::string_view role) {
  return name.find(role) != std::string_view::npos;
}

/// In a grid of room ids, a cell outside every room.
inline constexpr int no_room = 0;

/// A shape placed on the floor. Its members speak of the floor's cells, not the shape's.
struct Room {
  int id = no_room;  ///< positive, and unique on the floor
  Cell corner;
  Shape shape;
  std::string name;  ///< empty for a plain room

  bool is_plain() const { return name.empty(); }
  bool is(std::string_view role) const { return has_role(name, role); }

  Region box() const { return shape.bounds().moved(corner); }
  Cell centre() const { return corner + Cell{(shape.width() + 1) / 2, (shape.height() + 1) / 2}; }
  bool covers(Cell cell) const { return box().contains(cell) && shape[cell - corner] != 0; }
  /// Row by row from the top.
  std::vector<Cell> cells() const;
  /// Takes a cell of its box out of the room.
  void give_up(Cell cell) { shape[cell - corner] = 0; }
};

/// In the order that they were packed. Rooms never share a cell.
using RoomTable = std::vector<Room>;

/// Null when no room has the id.
Room* find_room(RoomTable& rooms, int id);
/// The room that covers a cell, or null.
Room* grid_list_find(RoomTable& rooms, Cell cell);
/// Whether two rooms touch, if only at a corner.
bool grid_compare(const Room& a, const Room& b);
/// Each room's id on its cells.
Grid<int> room_id_grid(const RoomTable& rooms);

}  // namespace mv
