#pragma once

#include "core/basics.h"
#include "items/item_key.h"
#include "runtime/graphics/style.h"

namespace mv {

/// Each step: the pointer's work on the open screen.
void Inventory_Manage();

/// For the HUD: the whole screen while it is open, else the hotbar.
void Draw_Inventory();
/// Paints `inventory_surf` again, and clears `inv_surf_refresh`.
void redraw_inventory();
/// Draws nothing for no item.
void draw_item(ItemKey key, Vec2 at, const rt::Look& look);

}  // namespace mv
