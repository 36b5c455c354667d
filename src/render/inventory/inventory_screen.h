#pragma once

#include "core/basics.h"

namespace mv {

/// For the HUD: the whole screen while it is open, else the hotbar.
void Draw_Inventory();

/// Draws one cell of a grid of sprites, still, with the bag's count for that cell, and steps the
/// bag's icon there on by a frame. Gives the sprite.
rt::SpriteId draw_inanimate_grid(Cell cell, const Grid<rt::SpriteId>& sprites);

}  // namespace mv
