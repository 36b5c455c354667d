/*
 * Checks the item definitions, the keys of copies, the stored form of records and stats, and the
 * tooltip text. Each test starts from a fresh item map, so it may erase or alter entries freely.
 * The storing tests compare what is read back with the original, and the tooltip tests strip the
 * colours first.
 */
#include <gmock/gmock.h>

#include <limits>

#include "core/text/markup.h"
#include "items/fixture.h"
#include "items/stored_record.h"
#include "items/tooltip.h"
#include "runtime/data/text_form.h"
#include "runtime/graphics/sprites.h"
#include "runtime/host/dialogs.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Records = WithItems;

TEST_F(Records, EveryItemIsDefinedAndCanBeNamedInASave) {
  int tickets = 0;
  for (const auto& [key, record] : items) {
    tickets += record.treasure_chance;
    EXPECT_NE(record.type, ItemType::none);
    // Scrolls are passed over, as the names tested below are those of item sprites.
    if (key.is_scroll()) continue;
    const std::string& name = rt::sprites()[real_item_sprite(key)].name;
    EXPECT_EQ(key_from_value(name), key) << name;
    // A copy is stored as the sprite's name followed by its counter, such as Dagger_spr12.
    EXPECT_EQ(key_from_value(key_to_value(key.copy(12))), key.copy(12)) << name;
  }
  EXPECT_EQ(items.size(), 103);
  EXPECT_EQ(tickets, 810);
  EXPECT_EQ(Food_List().ordinary.size(), 12);
  EXPECT_THAT(Food_List().breakfast,
              ElementsAre(Spr::Bacon_spr, Spr::Pancakes_spr, Spr::Fried_Egg_spr));
  EXPECT_EQ(get_item_info(Spr::Master_Ring_spr).bonuses.size(), 11);
}

TEST_F(Records, TheClassTemplatesAreBuiltAfterTheItems) {
  // With the map emptied, create_item finds a dagger only if the definitions are put back before
  // the callback runs.
  items.clear();
  Define_SSDefine([] { create_item(Spr::Dagger_spr); });
  EXPECT_TRUE(items.contains(ItemKey(Spr::Dagger_spr).copy(0)));
}

TEST_F(Records, CopiesTakeTheFirstFreeCounterAndGoTheirOwnWay) {
  const ItemKey first = create_item(Spr::Dagger_spr);
  const ItemKey second = create_item(Spr::Dagger_spr);
  EXPECT_EQ(key_to_value(second), rt::Value("Dagger_spr1"));
  // Frees counter 0 while 1 stays in use, so the next copy gets the first key again instead of
  // counter 2.
  items.erase(first);
  EXPECT_EQ(create_item(Spr::Dagger_spr), first);

  // Changing the definition must not reach copies already made.
  set_item_info(Spr::Dagger_spr, &item_record::known, true);
  EXPECT_FALSE(get_item_info(second).known);

  // No slot holds the copies, so the cleaner leaves just the 103 definitions. Reading a removed
  // key then gives the defaults.
  Item_Map_Cleaner();
  EXPECT_EQ(items.size(), 103);
  EXPECT_EQ(get_item_info(second), item_defaults());

  // This item cannot be copied: the result is none, with a message in a dialog.
  EXPECT_EQ(create_item(Spr::Throwing_Stone_spr), Item::none);
  EXPECT_THAT(runtime.scripted_dialogs().messages(), ElementsAre("broken Throwing_Stone_spr"));
}

TEST_F(Records, SurviveStoringAndSoDoesABlackTint) {
  items.at(charmed(Spr::Green_Tunic_spr, Enchantment::acidic)).worn = Col::black;
  for (const auto& [key, record] : items) {
    const auto stored = rt::map_from_text(rt::to_text(record_to_map(record)));
    EXPECT_EQ(record_from_map(stored.value()), record) << get_item_name(key);
  }
  // Worn holds either a tint, stored here as a negative number, or a sprite, stored by name, and
  // reading has to tell the two apart.
  EXPECT_EQ(record_to_map(items.at(Spr::Green_Tunic_spr)).at("Worn"), rt::Value(-16135));
  EXPECT_EQ(record_to_map(items.at(Spr::Headband_spr)).at("Worn"), rt::Value("worn_headband_spr"));
}

TEST_F(Records, UnsoundStoredValuesReadAsDefaults) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  // Text keys belong to item records and number keys to stats, so one map tries both readers with
  // wrong types, a number too large for an int, and NaN.
  const rt::Map junk = {
      {"Type", 3},        {"Upgrades", 1e300}, {"Damage", nan}, {"Worn", 12}, {"Color", -1},
      {"Enchantment", 1}, {"BookA", "?"},      {0, "strong"},   {15, nan},    {99, 1}};
  EXPECT_EQ(record_from_map(junk), item_defaults());
  EXPECT_EQ(stats_from_map(junk), Stats{});
  // A counter with a leading zero is refused, as Dagger_spr01 would be a second spelling of
  // Dagger_spr1; the longest one does not fit a 32-bit int.
  for (const rt::Value& value :
       rt::List{-5, 1e18, 2.5, nan, "", "7", "Dagger_spr01", "Dagger_spr99999999999", {}}) {
    EXPECT_EQ(key_from_value(value), Item::none);
  }
}

TEST_F(Records, StatsSurviveStoring) {
  Stats stats{.held_item = Scroll::escape,
              .faction = Factions::orcish,
              .behaviour = Behaviour::death_arrow};
  stats[Stat::gold] = 2.25;
  rt::Map record;
  stats_to_map(stats, record);
  // Stats left at their defaults are written too, so the size is the full count.
  EXPECT_EQ(record.size(), stat_count);
  EXPECT_EQ(record.at(34), rt::Value(-5));
  EXPECT_EQ(stats_from_map(record), stats);
}

class Tooltips : public WithItems {
 protected:
  // Counts each character as 1 wide, so limits are numbers of characters and need no font.
  static double letters(std::string_view text) { return static_cast<double>(text.size()); }

  static std::string read(ItemKey key) {
    // The limit of 1000 keeps wrapping out of these texts, so each # comes from the description
    // itself.
    return decolorize_text(stat_description(key, {.limit = 1000, .width_of = letters}));
  }
};

TEST_F(Tooltips, PutBonusesIntoWords) {
  const std::pair<ItemKey, std::string_view> cases[] = {
      {Spr::Heavy_Sword_spr, "This standard melee weapon deals 50 damage."},
      {Spr::Comfy_Shoes_spr, "These standard shoes improve defense by 2."},
      {Spr::Master_Ring_spr, "This standard ring does a lot."},
      {Spr::Copper_Helmet_spr,
       "This standard helmet improves defense by 7 and slows your speed by -1."},
      {Spr::Iron_Shield_spr,
       "This standard shield improves defense by 24, raises melee cooldown by -15, and slows your "
       "speed by -3."},
  };
  // Copies are read here, because a bare definition shows no bonuses, as the bow below does.
  for (const auto& [definition, sentence] : cases) {
    EXPECT_THAT(read(charmed(definition, Enchantment::none)),
                HasSubstr(fmt::format("##{}##", sentence)));
  }
  EXPECT_EQ(read(Spr::Sturdy_Bow_spr), "Sturdy Bow##A sturdy bow.");
  EXPECT_EQ(read(Spr::Throwing_Stone_spr), "Throwing Stone");
}

TEST_F(Tooltips, HideWhatIsNotKnown) {
  // While unknown, the copy's own value reads as ? and its curse is left out, but the 5 still
  // shows. Once known, the bonus of 0.3 reads as 3.
  const ItemKey key = charmed(Spr::Hide_Armour_spr, Enchantment::rubber, false);
  items.at(key).upgrades = -2;
  items.at(key).bonuses[Stat::armour] = 0.3;
  EXPECT_EQ(read(key),
            "Hide Armour##This unidentified armour likely improves defense by ?:5.##"
            "Animal hide armour.");
  items.at(key).known = true;
  EXPECT_EQ(read(key),
            "Hide Armour##This degraded armour improves defense by 3:5.##"
            "~Seized by The Rubber Curse.##Animal hide armour.");

  EXPECT_EQ(read(Scroll::shadow_copy), "Orange Scroll##An old dusty scroll.");
  items.at(Scroll::shadow_copy).known = true;
  EXPECT_EQ(read(Scroll::shadow_copy),
            "Scroll Of Shadow Copy##This scroll creates a shadow copy of the reader.");
}

TEST_F(Tooltips, WrapAtSpacesAndGiveTagsNoRoom) {
  // Letters alone count: "a b c" is 5 wide and d would make 7, so the space before d becomes a
  // break. "e f" is short enough for the long word to begin on its line and overrun it; the next
  // space breaks.
  EXPECT_EQ(format_tooltip_colorized("a [_c=255]b[/_c][_c=0] c d[/_c]#e f unbreakable g",
                                     {.limit = 6, .width_of = letters}),
            "a [_c=255]b[/_c][_c=0] c#d[/_c]#e f unbreakable#g");
}

}  // namespace
}  // namespace mv
