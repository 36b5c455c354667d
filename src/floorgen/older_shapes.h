#pragma once

#include "floorgen/shapes.h"

namespace mv {

// Further shapes for a `RoomProfile`.

/// A right triangle in any corner of its box.
Shape rs_triangle(rt::Random& random);
/// A filled polygon of 4 to 16 corners, always in one piece.
Shape rs_poly_room(rt::Random& random);
/// An upright bar, a level one, or both.
Shape rs_cross(rt::Random& random);
/// A box with a notch toward its bottom right.
Shape rs_L(rt::Random& random);

/// Leaves 1 on the patch of equal cells round `kept`, and 0 everywhere else.
void clear_stray_cells(Grid<int>& grid, Cell kept);
/// Fills from the seed or, failing that, from the first of its side neighbours that allows it.
bool heavy_flood_fill(Grid<int>& grid, Cell seed, int value);

}  // namespace mv
