#pragma once

#include "core/game.h"
#include "runtime/graphics/surface.h"

namespace mv {

struct WorldMapView {
  rt::Surface map_surf;
};
inline WorldMapView& world_map_view() { return run_state<WorldMapView>(); }

/// Paints `World` twice across and twice down, a pixel a cell, with the guild town in red. Makes
/// `map_surf` if it does not exist.
void redraw_map();

}  // namespace mv
