#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/basics.h"

namespace mv {

/// Grids of one size used as the layers of one map.
using GridArray = std::vector<Grid<int>>;

/// The layers of a level grid: `tiles[Layer::wall][cell]`. The numbers are stored in edit logs.
namespace Layer {
enum : int {
  ground,      ///< a tile code; 0 is no ground
  wall,        ///< a tile code; 0 is open
  decoration,  ///< a tile code; on a door cell, minus the id of the door's room
  overlay,
  creature,  ///< an object number; the player's marks the start
  object,    ///< an object number
  count,
};
}  // namespace Layer

/// Codes of the ground, wall and decoration layers.
namespace Tile {
inline constexpr int none = 0;

// Decorations on the floor.
inline constexpr int grave = 2;
inline constexpr int moss = 3;
inline constexpr int rubble = 4;
inline constexpr int crack = 5;
inline constexpr int bones = 6;

// Decorations on a wall's face.
inline constexpr int vines = 12;
inline constexpr int niche = 13;
inline constexpr int grate = 14;
inline constexpr int banner = 15;

// Floors of the main sheet.
inline constexpr int worn_hall = 11;
inline constexpr int pit_rim = 16;
inline constexpr int grey_brick = 18;
inline constexpr int broken_hall = 19;
inline constexpr int grey_slabs = 20;  ///< one of four, at random
inline constexpr int brick = 24;
inline constexpr int hall = 25;
inline constexpr int cobbles = 26;
inline constexpr int boards = 27;
inline constexpr int chequer = 28;
inline constexpr int shrine = 29;
inline constexpr int grey_cobbles = 33;
inline constexpr int plain_slabs = 38;
inline constexpr int grey_chequer = 39;
inline constexpr int red_brick = 40;
inline constexpr int mossy_flags = 43;
inline constexpr int flags = 44;
inline constexpr int mossy_cobbles = 45;
inline constexpr int loam = 46;
inline constexpr int vault = 100;

// Textures that run on from cell to cell.
inline constexpr int dirt = 30;
inline constexpr int stone = 31;
inline constexpr int turf = 32;
inline constexpr int sand = 34;
inline constexpr int ash = 41;
inline constexpr int basalt = 42;

inline constexpr int variant = 36;  ///< one of eight frames, fixed by the cell
inline constexpr int wall_torch = 1000000;
inline constexpr int closed_door = 1000001;  ///< on the wall layer, in play only
}  // namespace Tile

/// On the creature layer: whoever was placed here has been killed.
inline constexpr int killed_creature = -1;

/// An object as the creature and object layers hold it, and back.
constexpr int code_of(rt::ObjectId object) { return rt::number_of(object); }
constexpr rt::ObjectId object_of(int code) { return rt::ObjectId{code}; }

GridArray grid_array_create(int width, int height, int layers);
inline GridArray empty_level_grid() {
  return grid_array_create(room_width_height, room_width_height, Layer::count);
}
void grid_array_destroy(GridArray& array);
GridArray& grid_array_wipe(GridArray& array, int value);
/// `source` has at least as many layers.
void grid_array_copy(GridArray& destination, const GridArray& source);
/// Copies a region of every source layer so that its corner lands on `to`. Fatal when the
/// destination has fewer layers.
void grid_array_set_grid_region(GridArray& destination, const GridArray& source,
                                const Region& region, Cell to);
std::int64_t grid_array_get_sum(const GridArray& array, const Region& region);
std::int64_t grid_array_get_disk_sum(const GridArray& array, Cell centre, double radius);
/// `grid_overlap`, layer by layer.
bool grid_array_overlap(const GridArray& first, const GridArray& second, const Region& region,
                        Cell offset);
/// The stored text of each layer.
std::vector<std::string> grid_array_write(const GridArray& array);
/// The box round every cell that is not 0 on some layer; empty when there is none.
Region grid_array_used_region(const GridArray& array);
/// Moves the used part to the middle.
void grid_array_crop(GridArray& array);

/// Whether some cell of `region` is set in `second` while that cell plus `offset` is set in
/// `first`.
template <class A, class B>
bool grid_overlap(const Grid<A>& first, const Grid<B>& second, const Region& region, Cell offset) {
  for (const Cell cell : region) {
    if (second[cell] != B{} && first[cell + offset] != A{}) return true;
  }
  return false;
}

}  // namespace mv
