#pragma once

#include <optional>
#include <vector>

#include "items/inventory.h"

namespace mv {

struct StolenStack {
  ItemStack stack;
  Cell cell;                          ///< where it was taken from
  std::optional<item_record> record;  ///< a copy's, since `item_map` forgets it with the floor
};

/// What the thieves hold. It is never stored.
struct Loot {
  std::vector<StolenStack> stolen_stuff;
  std::vector<StolenStack> at_last_save;

  /// A death brings back the bag as it was last saved, so the loot has to go back in step with it.
  void on_save() { at_last_save = stolen_stuff; }
  void on_load() { stolen_stuff = at_last_save; }
};
inline Loot& thieves_loot() { return run_state<Loot>(); }

/// Adds everything in the bag to the loot.
void take_loot(Loot& loot, SlotGrid& bag, const ItemMap& items);
/// Gives it all back: each stack to its old cell if that is free, else as a pick-up.
[[nodiscard]] Spill return_loot(Loot& loot, SlotGrid& bag, ItemMap& items);

}  // namespace mv
