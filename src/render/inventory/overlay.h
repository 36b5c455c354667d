#pragma once

// The texts of the open inventory, which are painted only when something has changed.

#include <string>

#include "core/basics.h"
#include "items/item_key.h"

namespace mv {

/// An item's description as the screen shows it.
struct Tooltip {
  std::string text;  ///< wrapped, in mark-up
  double scale = 0;  ///< window pixels to a pixel of the font
  Rect box;          ///< what it covers of the window
};
/// As large as will fit the map's frame, above the use box.
Tooltip lay_out_tooltip(ItemKey key);

/// Paints `inventory_surf` again, and clears `inv_surf_refresh`.
void redraw_inventory();
bool shows_tooltip();
void draw_inventory_overlay();

}  // namespace mv
