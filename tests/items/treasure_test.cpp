/*
 * Checks which items each floor offers, how upgrades and curses are rolled, and how scrolls are
 * spread, saved and put into chests. Random results are tested over many draws, by share or by the
 * set of values seen. Item rolls draw from lists that Redefine_Treasure_Maps must fill first.
 */
#include "items/treasure.h"

#include <gmock/gmock.h>

#include <set>

#include "items/fixture.h"
#include "items/scroll_schedule.h"

namespace mv {
namespace {

using testing::ElementsAre;
using Rolls = WithItems;

TEST_F(Rolls, RarerItemsEnterTheListsWithDepth) {
  // The floors, both ends included, on which the item is listed; a last floor below the first, as
  // for the dagger, means none.
  struct Window {
    ItemKey key;
    Treasure list;
    int first;
    int last;
  };
  constexpr Window windows[] = {
      {Spr::Blink_Staff_spr, Treasure::rare, 1, 60},
      {Spr::Magic_Staff_spr, Treasure::common, 47, 100},
      {Spr::Warhammer_spr, Treasure::weapons, 67, 100},
      {Spr::Plate_Armour_spr, Treasure::armour, 53, 100},
      {Spr::Wizard_Hat_spr, Treasure::armour, 18, 69},
      {Spr::Hide_Armour_spr, Treasure::armour, 1, 46},
      {Spr::Dagger_spr, Treasure::weapons, 1, 0},
  };
  // A copy in the item map must not enter the lists: the total stays 810, the sum of all the
  // definitions' chances.
  create_item(Spr::Dagger_spr);
  TreasureLists lists;
  for (int floor = 1; floor <= 100; ++floor) {
    Redefine_Treasure_Maps(lists, floor);
    EXPECT_EQ(lists[Treasure::everything].size(), 810);
    for (const auto& list : lists) EXPECT_FALSE(list.empty());
    for (const auto& [key, list, first, last] : windows) {
      const bool listed = floor >= first && floor <= last;
      // An item is entered as many times as its treasure_chance, which makes a plain pick from the
      // list a weighted one.
      EXPECT_EQ(std::ranges::count(lists[list], key), listed ? items.at(key).treasure_chance : 0)
          << get_item_name(key) << " on floor " << floor;
    }
  }
}

TEST_F(Rolls, EachUpgradeLevelIsHalfAsLikelyAsTheLast) {
  constexpr int trials = 64'000;
  std::map<int, double> shares;
  for (int i = 0; i < trials; ++i) shares[get_upgrade(rt::rng())] += 1.0 / trials;
  EXPECT_EQ(shares.size(), 11);
  for (const auto& [level, share] : shares) {
    // Level 1 and level -1 have 1/8 each, and 5 and -5 have 1/128. The ten levels beside 0 sum to
    // 31/64, which leaves 33/64 for 0. The rarest still gets about 500 of the 64,000 draws, enough
    // for the 15% margin.
    const double expected = level == 0 ? 33.0 / 64 : 0.25 / (1 << std::abs(level));
    EXPECT_NEAR(share, expected, expected * 0.15) << level;
  }
}

TEST_F(Rolls, UpgradesScaleBonusesAndPenalties) {
  // Works on a copy of the record, so the definition in the map keeps its bonuses.
  item_record helmet = items.at(Spr::Copper_Helmet_spr);
  helmet.enchantment = Enchantment::heavy;
  Calculate_Upgrades(helmet, -1);
  EXPECT_DOUBLE_EQ(helmet.bonuses[Stat::armour], 0.56);
  EXPECT_DOUBLE_EQ(helmet.bonuses[Stat::speed], -0.256);

  item_record shield = items.at(Spr::Small_Leather_Shield_spr);
  Calculate_Upgrades(shield, 5);
  EXPECT_EQ(shield.bonuses[Stat::armour], 1.6);
  EXPECT_EQ(shield.bonuses[Stat::speed], 0);
}

TEST_F(Rolls, OnlyDowngradedCopiesAreCursed) {
  // Without this the lists are empty and each grab gives an empty Carry.
  Redefine_Treasure_Maps();
  int cursed = 0;
  for (int i = 0; i < 500; ++i) {
    const ItemKey key = grab_treasure(Treasure::everything).item;
    const item_record& record = items.at(key);
    EXPECT_EQ(key.is_copy(), record.upgradeable);
    EXPECT_EQ(is_curse(record.enchantment), record.upgrades < 0);
    EXPECT_TRUE(record.upgrades == 0 || !record.bonuses.empty());
    cursed += record.upgrades < 0;
  }
  // Guards against 500 draws without a downgrade, which would leave the curse check above
  // untested.
  EXPECT_GT(cursed, 0);
  EXPECT_EQ(get_enchantment(ItemType::amulet, Charm::curse), Enchantment::none);
}

TEST_F(Rolls, GoldGoesByLevelAndBreakfastEndsAtEleven) {
  std::set<double> purses;
  for (int i = 0; i < 100; ++i) purses.insert(grab_treasure(Treasure::none, 3).gold);
  EXPECT_THAT(purses, ElementsAre(3, 4, 5));
  EXPECT_EQ(grab_treasure(Treasure::rare), Carry{}) << "no floor has filled the lists";

  // The 12 ordinary foods are joined by the 3 for breakfast at hour 10, giving 15, but no longer
  // at 11.
  for (const auto& [hour, kinds] : {std::pair{10, 15}, {11, 12}}) {
    TreasureSource source = treasure_source();
    source.hour = hour;
    std::set<ItemKey> foods;
    for (int i = 0; i < 500; ++i) foods.insert(choose_food(source));
    EXPECT_EQ(foods.size(), kinds);
  }
}

using Scrolls = WithItems;

TEST_F(Scrolls, AreSpreadOverEachBlockOfFloors) {
  const Determinants scrolls = draw_determinants(items, rt::rng());
  for (int block = 0; block < 10; ++block) {
    // The last floor of each block, 10, 20 and so on to 100, gets no scrolls; the loop below
    // covers the other nine.
    EXPECT_EQ(Set_Determinants(scrolls, (block + 1) * 10, items).count(), 0);
    int sacred = 0;
    for (int floor = block * 10 + 1; floor < block * 10 + 10; ++floor) {
      sacred += Set_Determinants(scrolls, floor, items).Det_Hits[Scroll::sacred_knowledge];
    }
    EXPECT_EQ(sacred, 1);
  }
  std::set<std::string> names;
  for (const auto& [key, record] : items) {
    if (key.is_scroll()) names.insert(get_item_name(key));
  }
  // Equal names would merge in the set, so this proves that no two kinds share one.
  EXPECT_EQ(names.size(), scroll_kinds);
}

TEST_F(Scrolls, SurviveBeingPackedTwice) {
  rt::Map record;
  Generate_Determinants(record);
  // Learned before saving, so the stored form has to carry the knowledge as well as the spread.
  learn_scroll(Scroll::escape);
  Save_Determinants(record);

  Determinants loaded;
  ASSERT_TRUE(Load_Determinants(record, loaded));
  EXPECT_EQ(loaded, determinants());
  // A new item map knows no scroll until Set_Determinants applies the loaded state to it.
  ItemMap fresh = SSDefine_Item_Map();
  Set_Determinants(loaded, 1, fresh);
  EXPECT_EQ(get_item_name(Scroll::escape, fresh), "Scroll Of Escape");

  rt::Map other;
  Generate_Determinants(other);
  EXPECT_TRUE(other.empty());
  EXPECT_FALSE(Load_Determinants({{"Determinants Save", "meh"}}, loaded));
  // The failed load must leave its target as it was.
  EXPECT_EQ(loaded, determinants());
}

TEST_F(Scrolls, TheLastKindsGetTheChestsFirst) {
  DueScrolls due;
  due.Det_Hits[Scroll::shadow_copy] = due.Det_Hits[Scroll::identify] = true;
  // Scrolls that are due need chests: with none, no choice is made.
  EXPECT_TRUE(choose_scroll_chests(due, 0, rt::rng()).empty());

  const auto alone = choose_scroll_chests(due, 1, rt::rng());
  ASSERT_EQ(alone.size(), 1);
  // With one chest for two due scrolls, identify wins and shadow_copy goes without.
  EXPECT_EQ(alone[0].kind, Scroll::identify);

  const auto both = choose_scroll_chests(due, 5, rt::rng());
  ASSERT_EQ(both.size(), 2);
  EXPECT_NE(both[0].chest, both[1].chest);
}

}  // namespace
}  // namespace mv
