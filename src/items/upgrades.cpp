/*
 * Gives an upgradeable item a key and record of its own, rolls an upgrade level and scales its
 * bonuses to match. make_new_item drives the path: create_item, get_upgrade, a curse from
 * get_enchantment if the level is negative, then Calculate_Upgrades. The scaling works in place,
 * so a second call on the same record would compound it.
 */
#include <fmt/core.h>

#include <map>

#include "core/text/strings.h"
#include "items/treasure.h"
#include "runtime/host/dialogs.h"
#include "runtime/host/host.h"

namespace mv {
namespace {

constexpr int highest_upgrade = 5;
constexpr double heavy_curse_drag = 0.25;
constexpr double worst_heavy_speed = -0.5;

std::vector<std::string_view> fitting_charms(ItemType type, Charm charm) {
  std::vector<std::string_view> names;
  for (const enchantment_record& candidate : Enchantment_Map) {
    if (is_curse(candidate.name) == (charm == Charm::curse) && candidate.fits(type_name(type))) {
      names.push_back(candidate.name);
    }
  }
  return names;
}

}  // namespace

ItemKey make_new_item(ItemKey definition, ItemMap& items, rt::Random& random) {
  // An item that can't be upgraded gets no copy: the caller receives the definition's own key.
  if (!get_item_info(definition, items).upgradeable) return definition;

  const ItemKey key = create_item(definition, items);
  item_record& copy = items.at(key);
  copy.upgrades = item_has_stats(key, items) ? get_upgrade(random) : 0;
  // The curse has to be set before the scaling, which looks for `heavy`.
  if (copy.upgrades < 0) copy.enchantment = get_enchantment(copy.type, Charm::curse, random);
  Calculate_Upgrades(copy, copy.upgrades);
  return key;
}

// Counts halvings instead of taking a logarithm, whose last bit may differ between machines.
int get_upgrade(rt::Random& random) {
  const double roll = random.real();
  int steps = 0;
  // A roll of 0.1 passes 0.5, 0.25 and 0.125 but not 0.0625, so it gives 3.
  for (double bound = 0.5; roll <= bound && steps <= highest_upgrade; bound /= 2) ++steps;
  // A sixth halving, from a roll of 1/64 or less, counts as no upgrade and not as 5.
  if (steps > highest_upgrade) steps = 0;
  return steps * random_sign(random);
}

int random_sign(rt::Random& random) { return random.whole(1) == 1 ? 1 : -1; }

bool item_has_stats(ItemKey key, const ItemMap& items) {
  return !get_item_info(key, items).bonuses.empty();
}

void Calculate_Upgrades(item_record& record, int level) {
  const double share = static_cast<double>(level) / highest_upgrade;
  for (auto& [stat, bonus] : record.bonuses) {
    // The magnitude is used so that a positive level also eases a penalty: at level 2, 10 becomes
    // 14 and -10 becomes -6.
    bonus += share * std::abs(bonus);
    if (stat == Stat::speed && record.enchantment == Enchantment::heavy) {
      bonus = std::max(bonus - heavy_curse_drag, worst_heavy_speed);
    }
  }
}

std::string_view get_enchantment(ItemType type, Charm charm, rt::Random& random) {
  std::vector<std::string_view> names = fitting_charms(type, charm);
  random.shuffle(names);
  return names.empty() ? Enchantment::none : names.front();
}

ItemType pick_equipment(rt::Random& random) {
  using enum ItemType;
  return random.choose({helmet, amulet, armour, shield, ring, shoes});
}

void prob_check(int trials, rt::Random& random) {
  std::map<int, int> tally;
  for (int trial = 0; trial < trials; ++trial) ++tally[get_upgrade(random)];

  std::string report;
  // With no trials the tally is empty, so the division is never reached.
  for (const auto& [level, count] : tally) {
    report += fmt::format("{}:{}%#", level, number_text(100.0 * count / trials));
  }
  rt::host().dialogs().show_message(report);
}

}  // namespace mv
