/*
 * Rolls what chests and creatures release. Redefine_Treasure_Maps sorts the item definitions into
 * weighted lists for the present floor, and has to run before a roll can find anything in them;
 * grab_treasure then resolves the kind and draws from a list, picks a food or gives gold. The
 * draws share one random generator, so adding, dropping or reordering one changes the results of
 * those after it.
 */
#include "items/treasure.h"

#include "core/chance.h"
#include "core/containers.h"
#include "runtime/host/host.h"

namespace mv {
namespace {

/// A bound on treasure chances that sinks with depth.
struct SinkingBound {
  double top;
  double bottom;
  double per_floor;

  constexpr double on(int floor_level) const {
    // On floor 35 rare_up_to comes to 20 - 7.5 = 12.5, and past floor 70 the clamp holds it at 5.
    return std::clamp(top - floor_level * per_floor, bottom, top);
  }
};
constexpr SinkingBound rare_up_to{.top = 20, .bottom = 5, .per_floor = 3.0 / 14};
constexpr SinkingBound common_up_to{.top = 50, .bottom = 30, .per_floor = 2.0 / 7};
constexpr SinkingBound gear_above{.top = 20, .bottom = 0, .per_floor = 2.0 / 7};
constexpr SinkingBound gear_below{.top = 30, .bottom = 15, .per_floor = 3.0 / 14};

constexpr int common_item_odds = 5;
constexpr int any_item_odds = 10;

constexpr double least_gold = 0.5;
constexpr double most_gold = 2;  // before depth or a creature's level adds to it
constexpr double most_gold_per_floor = 0.25;

constexpr int last_breakfast_hour = 10;

constexpr bool is_list(Treasure kind) { return kind <= Treasure::weapons; }

ItemKey draw_from(std::vector<ItemKey>& list, const TreasureSource& source) {
  if (list.empty()) return Item::none;
  // An item entered three times in a list of twelve comes to the front one time in four. The
  // shuffle reorders the shared list but takes nothing out.
  source.random.shuffle(list);
  return make_new_item(list.front(), source.items, source.random);
}

}  // namespace

void Redefine_Treasure_Maps(TreasureLists& lists, int floor_level, const ItemMap& items) {
  lists = {};
  for (const auto& [key, record] : items) {
    if (key.is_copy()) continue;
    const int chance = record.treasure_chance;
    const auto enter = [&, key = key](Treasure list) { list_multiple(lists[list], key, chance); };

    enter(Treasure::everything);
    if (chance <= rare_up_to.on(floor_level)) {
      enter(Treasure::rare);
    } else if (chance <= common_up_to.on(floor_level)) {
      enter(Treasure::common);
    }
    // Separate from the rarity test, so a piece of gear can stand here and in rare or common. Both
    // ends are excluded: on floor 0 chances of 21 to 29 count.
    if (chance > gear_above.on(floor_level) && chance < gear_below.on(floor_level)) {
      if (record.is_armour) enter(Treasure::armour);
      if (record.is_weapon) enter(Treasure::weapons);
    }
  }
}

TreasureSource treasure_source() {
  return {.items = item_map(),
          .lists = Treasure_Maps(),
          .foods = Food_List(),
          .random = rt::rng(),
          .floor_level = progress().floor_level,
          .hour = rt::host().now().hour};
}

Carry grab_treasure(Treasure kind, std::optional<int> creature_level,
                    const TreasureSource& source) {
  const Treasure resolved = process_type(kind, source.random);
  // Rolled before the kind is looked at, so an item uses up this draw as well.
  const double gold = get_base_coin(creature_level, source.floor_level, source.random);
  if (is_list(resolved)) return {.item = draw_from(source.lists[resolved], source)};
  if (resolved == Treasure::food) return {.item = choose_food(source)};
  return {.gold = gold};
}

Treasure process_type(Treasure kind, rt::Random& random) {
  if (kind == Treasure::maybe) kind = rrandom(1, random) == 1 ? Treasure::any : Treasure::none;
  if (kind != Treasure::any) return kind;

  kind = random_custom({Treasure::food, Treasure::currency}, random);
  if (risk(common_item_odds, random)) kind = Treasure::common;
  if (risk(any_item_odds, random)) kind = Treasure::everything;
  return kind;
}

double get_base_coin(std::optional<int> creature_level, int floor_level, rt::Random& random) {
  // On floor 10 this runs from 0.5 to 4.5. It is drawn even when a creature's level replaces it.
  const double by_depth = random.real(least_gold, most_gold + floor_level * most_gold_per_floor);
  if (!creature_level) return by_depth;
  return *creature_level + random.whole(static_cast<int>(most_gold));
}

// One draw whatever the hour, so that the clock changes nothing else on the floor.
ItemKey choose_food(const TreasureSource& source) {
  const auto& [ordinary, breakfast] = source.foods;
  if (ordinary.empty()) return Item::none;
  std::size_t drawn = source.random.whole(static_cast<int>(ordinary.size() + breakfast.size()) - 1);
  // With 3 ordinary foods and 2 breakfasts, a draw of 4 means the second breakfast up to hour 10
  // and the second ordinary food later, since 4 % 3 is 1.
  if (source.hour > last_breakfast_hour) drawn %= ordinary.size();
  return drawn < ordinary.size() ? ordinary[drawn] : breakfast[drawn - ordinary.size()];
}

int get_drop_count(ItemKey key, const ItemMap& items, rt::Random& random) {
  const item_record& record = get_item_info(key, items);
  // An equal or reversed range gives min_drop without using up a draw.
  if (record.max_drop <= record.min_drop) return record.min_drop;
  return random.whole(record.min_drop, record.max_drop);
}

}  // namespace mv
