/*
 * Empties the bag into the loot on a theft and refills it on return, carrying each copy's record
 * along so that the copy can be entered in the item map again under a free key.
 */
#include "items/theft.h"

#include <utility>

namespace mv {
namespace {

/// Its old key may have gone to another copy since.
ItemStack reinstated(const StolenStack& stolen, ItemMap& items) {
  if (!stolen.record) return stolen.stack;
  const ItemKey key = free_copy_key(stolen.stack.key, items);
  items.emplace(key, *stolen.record);
  return {key, stolen.stack.count};
}

}  // namespace

void take_loot(Loot& loot, SlotGrid& bag, const ItemMap& items) {
  for (const Cell cell : bag.bounds()) {
    const ItemStack stack = bag[cell].stack;
    if (!stack) continue;
    // Added to what an earlier theft took, which would otherwise be lost.
    StolenStack& stolen = loot.stolen_stuff.emplace_back(StolenStack{stack, cell});
    if (stack.key.is_copy()) stolen.record = get_item_info(stack.key, items);
  }
  Inventory_Wipe(bag);
}

Spill return_loot(Loot& loot, SlotGrid& bag, ItemMap& items) {
  std::vector<ItemStack> pick_ups;
  // The exchange empties the loot at once, so nothing can be returned twice.
  for (const StolenStack& stolen : std::exchange(loot.stolen_stuff, {})) {
    const ItemStack stack = reinstated(stolen, items);
    const bool joins = get_item_info(stack.key, items).stackable && find_item(stack.key, bag);
    if (joins || bag[stolen.cell].stack) {
      // Held back until the old cells have been tried, since stowing now could fill a cell that a
      // later stack came from.
      pick_ups.push_back(stack);
    } else {
      bag[stolen.cell].stack = stack;
    }
  }

  Spill spilled;
  for (const ItemStack& stack : pick_ups) stow_or_spill(stack, bag, items, spilled);
  return spilled;
}

}  // namespace mv
