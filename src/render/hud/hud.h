#pragma once

namespace mv {

/// Everything that is fixed to the window while a floor plays, but for the reticle.
void draw_HUD();

}  // namespace mv
