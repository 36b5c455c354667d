#pragma once

// A cover over the whole floor, cell by cell, as the overlay layer of the level grid describes it.

#include "core/basics.h"
#include "core/game.h"
#include "runtime/graphics/surface.h"

namespace mv {

struct Canopy {
  rt::Surface Overlay;  ///< as large as the room
};
inline Canopy& canopy() { return floor_state<Canopy>(); }

/// Makes the surface if it is missing and the game has the focus.
void Overlay_check();
/// Covers every cell again, and blacks the surface out.
void redraw_overlay();
/// Scatters leaves over a cell of the surface.
void draw_leaves(Cell cell);

/// Draws the cover that the overlay layer names for a cell, if any.
void draw_fow(Cell cell, double opacity = 1);
/// The same for every cell in view.
void Overlay_Tiles(double opacity);
/// Covers the view while the player is invisible.
void Draw_Surfaces();

}  // namespace mv
