/*
 * Turns what a holder carries, or a luck roll on a dying creature, into items, food and coins on
 * the floor. Open_Chest lets out contents that were settled beforehand, while the treasure
 * functions draw an index into a list of finds from a range that narrows as luck grows.
 */
#include "actors/inventory/loot.h"

#include <span>

#include "actors/creatures/entity.h"
#include "actors/inventory/item_picture.h"
#include "actors/objects/coins.h"
#include "actors/objects/floor_items.h"
#include "core/chance.h"
#include "runtime/host/host.h"
#include "runtime/host/store_services.h"
#include "runtime/world/instances.h"

namespace mv {
namespace {

enum class Find { poison, food, bronze, silver, gold };
// A roll is an index into the list, so the order decides which finds the low rolls give.
constexpr Find undead_finds[] = {Find::poison, Find::bronze, Find::silver, Find::gold};
constexpr Find living_finds[] = {Find::poison, Find::food, Find::bronze, Find::silver, Find::gold};
constexpr int undead_bound = 8;
constexpr int living_bound = 10;

void count_toward(std::string_view achievement) {
  rt::StoreServices& store = rt::host().store();
  if (store.available()) store.increment_achievement(achievement, 1);
}

// Food goes out through serve_food and the rest through item_drop. An item held by its end also
// shifts 7 pixels to the left.
void release(ItemKey key, Vec2 from) {
  constexpr Vec2 lift{0, -4.5};
  constexpr Vec2 to_hilt{-7, 0};
  if (is_held_by_its_end(key)) {
    item_drop(key, from + lift + to_hilt);
  } else if (get_item_info(key).type == ItemType::food) {
    serve_food(key, from + lift);
  } else {
    item_drop(key, from + lift);
  }
}

void spill_coins(rt::ObjectId coin, int fewest, int most, Vec2 at) {
  for (int left = rt::rng().whole(fewest, most); left > 0; --left) rt::spawn(coin, at);
}

/// A roll beyond the list finds nothing.
void roll_for(std::span<const Find> finds, int bound, const entity& dying) {
  constexpr Vec2 lift{0, -7};
  // The draw comes before the check on show_death, so the random sequence moves on alike whether
  // or not the death is seen. A bound below zero is raised to zero first.
  const auto roll = static_cast<std::size_t>(rrandom(std::max(bound, 0)));
  if (!dying.show_death || roll >= finds.size()) return;

  const Vec2 at = dying.position();
  switch (finds[roll]) {
    case Find::poison: item_drop(Item::poison_vial, at + lift); break;
    case Find::food: serve_food(choose_food(), at + lift); break;
    case Find::bronze: spill_coins(Obj::bronze_coin, 5, 15, at); break;
    case Find::silver: spill_coins(Obj::silver_coin, 2, 7, at); break;
    case Find::gold: spill_coins(Obj::gold_coin, 1, 3, at); break;
  }
}

int luck_of(const entity& creature) { return rt::nearest_int(creature.GS(Stat::luck)); }

}  // namespace

void Open_Chest(rt::Instance& holder, const Carry& carry) {
  if (carry != Carry{} && holder.is_a(Obj::treasure_chest_basic)) count_toward("chests_opened");
  if (carry.item) release(carry.item, holder.position());
  if (entity* creature = rt::as<entity>(&holder)) {
    // The carried gold joins the purse before the purse is read, so one spill covers both.
    creature->Estat[Stat::gold] += carry.gold;
    drop_coins(creature->GS(Stat::gold), creature->position());
  }
}

void undead_treasure(const entity& dying) {
  // With luck 3 the bound is 8 - 3 = 5, and rolls 0 to 3 find something.
  roll_for(undead_finds, undead_bound - luck_of(dying), dying);
}

void demon_treasure(const entity& dying) {
  constexpr int lowest_bound = 4, highest_bound = 20;
  if (dying.show_death) count_toward("demons_slain");
  // Luck 8 would leave a bound of 2, which is raised to 4. Luck -15 would give 25, which is cut to
  // 20.
  roll_for(living_finds, std::clamp(living_bound - luck_of(dying), lowest_bound, highest_bound),
           dying);
}

void humanoid_treasure(const entity& dying) {
  roll_for(living_finds, living_bound - luck_of(dying), dying);
}

ItemKey grass_drop() {
  constexpr int odds = 7;
  // The other six draws would be keys 1 to 6, which name no item.
  return risk(odds) ? Item::poison_vial : Item::none;
}

}  // namespace mv
