#pragma once

#include "core/basics.h"

namespace mv {

/// Paints a few of the newly seen cells round the player, from the middle outward, so that the fog
/// lifts by degrees. With none left it rests until `ControllerAlarm::resume_minimap`.
void active_artist(Vec2 player);
/// Paints every seen cell at once.
void refresh_minimap();

/// The whole floor for the inventory screen, a HUD unit to a cell, from that window position.
void draw_map(Vec2 at);
/// The HUD's window on the cells round the player.
void draw_minimap_window(Vec2 player, double opacity);

}  // namespace mv
