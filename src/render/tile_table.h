#pragma once

#include "core/basics.h"
#include "runtime/ids.h"
#include "runtime/random.h"

namespace mv {

/// Where the picture of a tile code lies.
struct TileSource {
  Vec2 corner;                                ///< on the main sheet, in pixels
  rt::SpriteId texture = rt::SpriteId::none;  ///< a texture or the variant sprite in its place

  /// True for a code that the table does not know.
  bool blank() const { return corner == Vec2{} && texture == rt::SpriteId::none; }
};
/// `Tile::grey_slabs` takes one draw.
TileSource get_tile(int code, rt::Random& random = rt::rng());
/// Whether the table knows the code.
bool define_tree(int code);

/// Adds a static tile for the code, `drop` pixels below the cell.
void draw_textile(int code, Cell cell, double depth, rt::Random& random, double drop = 0);
/// Draws the code's tile now, on a grid of cells 16 HUD units wide.
void draw_textile_gui(int code, Cell cell);
/// The same at any window position and scale.
void draw_textile_gui(int code, Vec2 at, Vec2 scale, double alpha = 1);

}  // namespace mv
