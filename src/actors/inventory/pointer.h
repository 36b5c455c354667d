#pragma once

#include <optional>

#include "items/inventory.h"

namespace mv {

/// Starts afresh each time the screen opens.
struct InventoryView {
  static constexpr int opening_burst = 10;

  std::optional<Place> gg;  ///< the hovered cell, `ggx` and `ggy`, in the set under the pointer
  int item_part_booster = opening_burst;  ///< puffs of smoke round each known curse
};
inline InventoryView& inventory_view() { return floor_state<InventoryView>(); }

/// Each step: the pointer hovers, lifts, puts down and uses, if the screen is open.
void Inventory_Manage();

}  // namespace mv
