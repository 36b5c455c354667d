#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/progress.h"
#include "items/definitions.h"
#include "runtime/random.h"

namespace mv {

/// What a treasure roll asks for. The first five are the weighted lists.
enum class Treasure {
  everything,
  rare,
  common,
  armour,
  weapons,
  food,
  currency,
  none,   ///< gold too
  any,    ///< food or gold, and now and then an item
  maybe,  ///< `any` or `none`
};

/// Each definition stands in a list as many times as its treasure chance.
using TreasureLists = EnumArray<Treasure, std::vector<ItemKey>, 5>;
inline TreasureLists& Treasure_Maps() { return run_state<TreasureLists>(); }
inline void Init_Treasure_Maps() { Treasure_Maps() = {}; }

/// Refills the lists. Rarer items grow more common down to floor 70.
void Redefine_Treasure_Maps(TreasureLists& lists = Treasure_Maps(),
                            int floor_level = progress().floor_level,
                            const ItemMap& items = item_map());

/// What a chest, tombstone or creature releases: an item, gold or nothing.
struct Carry {
  ItemKey item{};
  double gold = 0;

  friend bool operator==(const Carry&, const Carry&) = default;
};

/// What a roll draws on.
struct TreasureSource {
  ItemMap& items;
  TreasureLists& lists;
  const FoodLists& foods;
  rt::Random& random;
  int floor_level;
  int hour;  ///< of the real clock
};
/// The running game's.
TreasureSource treasure_source();

/// A creature gives its level, which sets its gold.
Carry grab_treasure(Treasure kind, std::optional<int> creature_level = std::nullopt,
                    const TreasureSource& source = treasure_source());
/// Resolves `maybe` and `any`.
Treasure process_type(Treasure kind, rt::Random& random);
double get_base_coin(std::optional<int> creature_level, int floor_level, rt::Random& random);
/// Breakfast is over at eleven.
ItemKey choose_food(const TreasureSource& source = treasure_source());
/// How many units make a drop of this item.
int get_drop_count(ItemKey key, const ItemMap& items = item_map(), rt::Random& random = rt::rng());

/// The key to carry for a definition: a new upgraded or cursed copy, if it is upgradeable.
ItemKey make_new_item(ItemKey definition, ItemMap& items, rt::Random& random);
/// From -5 to 5, each step away from 0 half as likely.
int get_upgrade(rt::Random& random);
int random_sign(rt::Random& random);
bool item_has_stats(ItemKey key, const ItemMap& items);
/// Each level moves every bonus by a fifth of its size.
void Calculate_Upgrades(item_record& record, int level);

enum class Charm { enchantment, curse };
/// A random one that fits the type, or `Enchantment::none`.
std::string_view get_enchantment(ItemType type, Charm charm, rt::Random& random = rt::rng());

/// One of the six worn types.
ItemType pick_equipment(rt::Random& random);
/// Debugging: shows the share of each upgrade level over so many draws.
void prob_check(int trials, rt::Random& random);

}  // namespace mv
