/*
 * Turns the contents of a bag into stat totals, counts of worn enchantments and what shows in the
 * player's hands and on the face. Records are looked up by the full key in a cell, and an empty
 * cell reads as the default record, so no function tests for one. Nothing is kept between calls,
 * so a result holds only until the bag or the map changes.
 */
#include "items/equipment.h"

namespace mv {
namespace {

constexpr double heavy_speed = -0.15;
constexpr double swift_speed = 0.15;
constexpr double armoured_factor = 1.15;
constexpr double rubber_factor = 0.5;

double enchanted(Stat stat, double bonus, std::string_view enchantment) {
  if (stat == Stat::speed && enchantment == Enchantment::heavy) return bonus + heavy_speed;
  if (stat == Stat::speed && enchantment == Enchantment::swift_feet) return bonus + swift_speed;
  if (stat == Stat::armour && enchantment == Enchantment::armoured) return bonus * armoured_factor;
  if (stat == Stat::knockback_taken && enchantment == Enchantment::rubber) {
    // Maps the bonus to a value from -1 to 0: a bonus of 0 gives (0 - 1) * 0.5 = -0.5, -0.4 gives
    // -0.7, and 1 or more gives 0.
    return std::clamp((bonus - 1) * rubber_factor, -1.0, 0.0);
  }
  return bonus;
}

const item_record& record_at(Cell cell, const SlotGrid& bag, const ItemMap& items) {
  return get_item_info(bag[cell].stack.key, items);
}

}  // namespace

StatNumbers get_item_stats(int column, const SlotGrid& bag, const ItemMap& items) {
  const item_record& record = record_at({column, Bag::worn_row}, bag, items);
  StatNumbers stats{};
  // An enchantment adjusts only the stats that the record lists: without a speed entry, swift_feet
  // adds nothing.
  for (const auto& [stat, bonus] : record.bonuses) {
    stats[stat] = enchanted(stat, bonus, record.enchantment);
  }
  return stats;
}

StatNumbers compound_arrays(StatNumbers sum, const StatNumbers& more) {
  std::ranges::transform(sum, more, sum.begin(), std::plus{});
  return sum;
}

StatNumbers Equipment_Stats(const SlotGrid& bag, const ItemMap& items) {
  StatNumbers sum{};
  for (const Cell cell : Bag::worn_cells) {
    sum = compound_arrays(sum, get_item_stats(cell.x, bag, items));
  }
  return sum;
}

int worn_with(std::string_view enchantment, const SlotGrid& bag, const ItemMap& items) {
  int count = 0;
  for (const Cell cell : Bag::worn_cells) {
    if (record_at(cell, bag, items).enchantment == enchantment) ++count;
  }
  return count;
}

InHand in_hand(int offhand, const SlotGrid& bag, const ItemMap& items) {
  const Cell chosen = Bag::hotbar(offhand);
  return {.held = bag[chosen].stack.key.definition(),
          .held_type = record_at(chosen, bag, items).type,
          .shield = bag[Bag::shield].stack.key.definition(),
          .face_covered = record_at(Bag::helmet, bag, items).face_covered};
}

void Enchantment_Checks(std::optional<double>& acid_spawn, const SlotGrid& bag,
                        const ItemMap& items) {
  if (worn_with(Enchantment::acidic, bag, items) == 0) {
    acid_spawn.reset();
  } else if (!acid_spawn || *acid_spawn < 0) {
    // A countdown at 0 or above is left alone, so repeated calls do not restart it: 200 stays 200,
    // -1 becomes 450.
    acid_spawn = acid_interval;
  }
}

}  // namespace mv
