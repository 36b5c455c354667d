#pragma once

#include "core/basics.h"

namespace mv {

/// For the HUD: the whole screen while it is open, else the hotbar.
void Draw_Inventory();

/// Whether the left side shows the anvil's panel: the player is at an anvil, and no tooltip has
/// taken the map's frame.
bool shows_anvil();

/// Draws one cell of a grid of sprites, still, with the bag's count for that cell, and steps the
/// bag's icon there on by a frame. Gives the sprite.
rt::SpriteId draw_inanimate_grid(Cell cell, const Grid<rt::SpriteId>& sprites);

}  // namespace mv
