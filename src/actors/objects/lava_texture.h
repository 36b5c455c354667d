#pragma once

#include "core/basics.h"

namespace mv {

/// Fills a room box with lava whose pattern stays fixed to the floor.
void draw_lava(const Rect& area, double alpha = 1);

}  // namespace mv
