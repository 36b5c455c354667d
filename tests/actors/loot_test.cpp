/*
 * Checks what chests, creatures, grass and the undead leave behind, and how coins and items behave
 * on the floor until the hero takes them. Chances are tested by drawing many times and allowing a
 * margin, movement by running ticks until things lie still. Most things are put down 40 to the
 * right of the hero, who is moved onto them when they are to be collected. Loops that repeat a
 * drop clear the floor in between, or the counts would add up.
 */
#include "actors/inventory/loot.h"

#include <gtest/gtest.h>

#include "actors/objects/coins.h"
#include "actors/objects/floor_items.h"
#include "actors/playground.h"
#include "effects/particles.h"
#include "runtime/collision/collisions.h"
#include "runtime/particles/particles.h"

namespace mv {
namespace {

class Finds : public testing::Test, public Playground {
 protected:
  static constexpr Vec2 aside = middle + Vec2{40, 0};

  static double gold_on_the_floor() {
    double gold = 0;
    for (const auto& coin : rt::instances_of<const currency_basic>()) gold += coin.value;
    return gold;
  }
};

TEST_F(Finds, CoinsAddUpToTheAmountRoundedUpToABronzeOne) {
  // The smallest coin is worth a quarter, so 0.3 becomes 0.5 and 17.6 becomes 17.75. Nothing falls
  // for zero or less.
  for (const auto& [amount, worth] :
       {std::pair{0.3, 0.5}, {1, 1}, {17.6, 17.75}, {0, 0}, {-2, 0}}) {
    drop_coins(amount, aside);
    EXPECT_EQ(gold_on_the_floor(), worth);
    rt::destroy_all<currency_basic>();
  }
}

TEST_F(Finds, OnlyACreatureGivesUpGoldAndThatWithItsPurse) {
  // The tombstone is no creature, so its 2 gold is withheld. The imp gives the same 2 and the 3
  // from its purse, 5 in all.
  Open_Chest(rt::spawn(Obj::tombstone, aside), {.gold = 2});
  EXPECT_EQ(gold_on_the_floor(), 0);
  entity& creature = dummy(Obj::imp, {-40, 0});
  creature.Estat[Stat::gold] = 3;
  Open_Chest(creature, {.gold = 2});
  EXPECT_EQ(gold_on_the_floor(), 5);
}

TEST_F(Finds, GrassHoldsAPoisonVialOneTimeInSevenAndOtherwiseNothing) {
  int vials = 0, others = 0;
  for (int draw = 0; draw < 700; ++draw) {
    const ItemKey found = grass_drop();
    vials += found == Item::poison_vial;
    others += found != Item::poison_vial && found != Item::none;
  }
  // One in seven of 700 draws is 100. The margin of 30 is over three standard deviations, so
  // chance alone will seldom fail it.
  EXPECT_NEAR(vials, 100, 30);
  EXPECT_EQ(others, 0);
}

TEST_F(Finds, ACoinIsCollectedOnlyOnceItHasStoppedHopping) {
  const double purse = hero.Estat[Stat::gold];
  auto& coin = rt::spawn<silver_coin>(middle);
  // Starts the coin's hop from its first picture; the hero stands right on it and must still get
  // nothing.
  coin.image_index = 0;
  frame();
  EXPECT_EQ(hero.Estat[Stat::gold], purse);
  // The hero steps away so that the coin can settle without being collected the moment it does.
  hero.move_to(aside);
  ASSERT_TRUE(run_until([&coin] { return coin.settled(); }, 30));
  hero.move_to(coin.position());
  frame();
  EXPECT_EQ(hero.Estat[Stat::gold], purse + 0.5);
}

TEST_F(Finds, EveryItemThatIsReleasedCanBeWalkedOverAndTaken) {
  std::vector<ItemKey> keys;
  for (const auto& [key, record] : item_map()) keys.push_back(key);
  rt::Instance& holder = rt::spawn(Obj::debugging_point, aside);
  for (const ItemKey key : keys) {
    SCOPED_TRACE(get_item_name(key));
    hero.move_to(middle);
    Open_Chest(holder, {.item = key});
    const bool is_food = get_item_info(key).type == ItemType::food;
    EXPECT_EQ(rt::count_of<food_class>(), is_food ? 1 : 0);
    frame();
    hero.move_to(aside - Vec2{0, 4});
    frame();
    ASSERT_EQ(rt::count_of<item_basic>(), 0);
    // Food is eaten on the spot and never reaches the bag. Pulling out the rest also keeps the bag
    // from filling up as the loop goes on.
    EXPECT_EQ(pull_item_all(key), is_food ? 0 : 1);
  }
}

TEST_F(Finds, AThrownItemSlidesUntilAWallStopsItAndRaisesDustPushedOrNot) {
  wall_to_the_right(4);
  for (const bool jostled : {false, true}) {
    SCOPED_TRACE(jostled);
    dropped_item& item = item_drop(Spr::Steel_Sword_spr, aside);
    // The key overlaps the sword, so the two push each other apart while the sword slides.
    if (jostled) item_drop(Item::key, aside + Vec2{4, 0});
    Dmotion_set(item, 0, 3);
    // Cleared so that the dust counted below comes from this throw alone.
    PS(psys_below).clear_particles();
    frame();
    ASSERT_TRUE(run_until([&item] { return item.anchored_speed == 0; }, 30));
    EXPECT_GT(PS(psys_below).count(), 0);
    run_ticks(30);
    EXPECT_EQ(item.speed, 0);
    EXPECT_GT(item.x, aside.x);
    EXPECT_FALSE(hits(rt::Placed(item), Obj::back_controller));
    rt::destroy_all<item_basic>();
  }
}

TEST_F(Finds, AHeapSpreadsOutAndComesToRest) {
  for (int count = 0; count < 3; ++count) {
    item_drop(Item::key, aside);
    serve_food(Spr::Bread_spr, aside);
  }
  run_ticks(150);
  for (const auto& item : rt::instances_of<const item_basic>()) {
    EXPECT_EQ(item.speed, 0);
    // The item itself is left out of the test, as it would otherwise always hit itself.
    EXPECT_FALSE(rt::hits<item_basic>(rt::Placed(item), &item));
    EXPECT_LT(distance(item.position(), aside), 3 * cell_size);
  }
}

TEST_F(Finds, TheUndeadLeaveSomethingFourTimesInNineButOnlyInView) {
  entity& skeleton = dummy(Obj::skeleton, {40, 0});
  const auto finds_in = [&skeleton](int deaths) {
    int finds = 0;
    for (; deaths > 0; --deaths) {
      undead_treasure(skeleton);
      // Adds at most one for each death, however many things it leaves.
      finds += rt::any_of<item_basic>() || rt::any_of<currency_basic>();
      rt::destroy_all<item_basic>();
      rt::destroy_all<currency_basic>();
    }
    return finds;
  };
  // Four ninths of 450 is 200, and 40 is nearly four standard deviations.
  EXPECT_NEAR(finds_in(450), 200, 40);
  skeleton.show_death = false;
  EXPECT_EQ(finds_in(50), 0);
}

}  // namespace
}  // namespace mv
