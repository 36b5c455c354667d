#pragma once

namespace mv {

/// Each end step: paints the water in view, and what it mirrors, onto the water surface.
void Water_Surface();
/// Lays that surface over the floor.
void draw_water_layer();

}  // namespace mv
