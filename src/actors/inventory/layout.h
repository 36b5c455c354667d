#pragma once

// Where things lie on the open inventory screen, in window pixels. The drawing and the pointer both
// go by it.

#include <optional>

#include "items/inventory.h"

namespace mv {

/// Whether the anvil's panel stands in the map's place.
bool at_anvil();

/// The frame on the left that holds the map or the tooltip.
Rect map_frame();
Rect anvil_panel();
/// A cell with its border, which it shares with its neighbours.
Rect cell_box(const Place& place);
/// Where a carried item is let go to drop, read or open it.
Rect use_box();

/// The cell under a point. Anywhere along the top of the anvil leads to the input that takes what
/// is carried.
std::optional<Place> place_at(Vec2 point, ItemKey carried);

}  // namespace mv
