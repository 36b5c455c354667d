#pragma once

#include <array>
#include <string_view>

#include "items/inventory.h"

namespace mv {

/// The bonuses of what is worn in a column, as its enchantment adjusts them.
StatNumbers get_item_stats(int column, const SlotGrid& bag, const ItemMap& items);
StatNumbers compound_arrays(StatNumbers sum, const StatNumbers& more);
/// The bonuses of the whole worn row.
StatNumbers Equipment_Stats(const SlotGrid& bag = Inventory(), const ItemMap& items = item_map());

/// How many worn items carry this enchantment or curse.
int worn_with(std::string_view enchantment, const SlotGrid& bag = Inventory(),
              const ItemMap& items = item_map());

/// What the bag puts in the player's hands and on their face.
struct InHand {
  ItemKey held{};  ///< a copy is held as its definition
  ItemType held_type = ItemType::none;
  ItemKey shield{};  ///< likewise
  bool face_covered = false;
};
/// `offhand` is the chosen hotbar column.
InHand in_hand(int offhand, const SlotGrid& bag = Inventory(), const ItemMap& items = item_map());

inline constexpr double acid_interval = 450;  ///< ticks between the drips of an acidic curse

/// Starts the countdown to the next drip when the curse is worn, and stops it when it is not.
void Enchantment_Checks(std::optional<double>& acid_spawn, const SlotGrid& bag = Inventory(),
                        const ItemMap& items = item_map());

}  // namespace mv
