#pragma once

#include <array>
#include <cstddef>

#include "runtime/colour.h"
#include "runtime/data/grid.h"
#include "runtime/ids.h"
#include "runtime/math.h"
#include "runtime/world/handle.h"

namespace mv {

// The runtime's plain values, used on nearly every line of the game.
using rt::Cell;
using rt::Colour;
using rt::Grid;
using rt::Handle;
using rt::Rect;
using rt::Region;
using rt::Vec2;
namespace Col = rt::Col;

/// An array indexed by an enumeration.
template <class Index, class T, std::size_t size>
struct EnumArray : std::array<T, size> {
  constexpr T& operator[](Index i) { return this->data()[static_cast<std::size_t>(i)]; }
  constexpr const T& operator[](Index i) const { return this->data()[static_cast<std::size_t>(i)]; }
};

inline constexpr int cell_size = 16;          ///< pixels
inline constexpr int room_width_height = 64;  ///< a floor's side, in cells
inline constexpr int border_depth = 3;        ///< cells of rock round every floor
inline constexpr Region whole_floor{0, 0, room_width_height - 1, room_width_height - 1};
inline constexpr Vec2 half_cell{cell_size / 2.0, cell_size / 2.0};

constexpr Vec2 corner_of(Cell cell) { return Vec2{1.0 * cell.x, 1.0 * cell.y} * cell_size; }
constexpr Vec2 centre_of(Cell cell) { return corner_of(cell) + half_cell; }
/// The cell that holds a room point.
inline Cell cell_at(Vec2 point) {
  return {rt::floor_int(point.x / cell_size), rt::floor_int(point.y / cell_size)};
}
inline Cell nearest_cell(Vec2 cells) {
  return {rt::nearest_int(cells.x), rt::nearest_int(cells.y)};
}
constexpr Cell held_to_floor(Cell cell) {
  return {std::clamp(cell.x, 0, whole_floor.x2), std::clamp(cell.y, 0, whole_floor.y2)};
}

/// Facings, sides of a cell and edges of the map.
enum class Side { right, up, left, down };
inline constexpr std::array sides = {Side::right, Side::up, Side::left, Side::down};
/// One cell toward each side: the column step in x, the row step in y.
inline constexpr EnumArray<Side, Cell, 4> cardinal_direction{{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}}};
constexpr Side opposite(Side side) { return sides[(static_cast<std::size_t>(side) + 2) % 4]; }

}  // namespace mv
