#pragma once

#include <vector>

#include "core/basics.h"
#include "core/game.h"
#include "runtime/graphics/surface.h"

namespace mv {

/// The marks left on this floor: those of `psys_surf`, and stains.
struct DecalLayer {
  struct Stain {
    Rect area;
    Colour colour;
    double alpha;
  };

  rt::Surface background;     ///< as large as the room
  std::vector<Stain> stains;  ///< kept to repaint a lost surface
};
inline DecalLayer& decal_layer() { return floor_state<DecalLayer>(); }

/// Paints a room box onto the floor. While the surface is missing it leaves no mark.
void stain_floor(const Rect& area, Colour colour, double alpha);
/// Lets the living decal particles leave their marks.
void print_decals();
/// Paints every recorded mark onto a fresh surface.
void repaint_decals();
/// Whether anything has marked this floor.
bool any_decals();

}  // namespace mv
