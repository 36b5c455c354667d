#pragma once

// The floor controller's four draw events, in the order they run. They carry game logic (waking
// creatures, the walls' mask, the restart after a death), so they run without a window too. The
// controller stands at `Depth::darkness`, and the dungeon room's background is black.

namespace mv {

/// Darkness, lost surfaces, the minimap and the slot picture.
void draw_world_pass();
/// The distortion layer, the decals and the player's sheet.
void draw_end_pass();
/// The world goes to the window.
void draw_gui_pass();
/// Markers, HUD, covers and the loading screen. The base controller's reticle comes after it.
void draw_gui_end_pass();

}  // namespace mv
