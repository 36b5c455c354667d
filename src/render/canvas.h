#pragma once

namespace mv {

/// Fills the distortion layer: psionic spheres, the lenses of the HUD's panels, and heat haze.
void paint_distortion();
/// Puts the world on the window: shaken, bent by that layer, drained or dimmed, and pulsing.
void Draw_Main_Canvas();

}  // namespace mv
