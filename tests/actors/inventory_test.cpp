/*
 * Drives the inventory with mouse, touch and key events in a running game and checks what ends up
 * in the cells, on the pointer and on the floor. The fixture opens the screen over an emptied bag
 * in a bare hall; tests then write stacks straight into cells, drag them to other cells or onto
 * the use box, and read the same possessions back. Where nothing may be gained or lost, a count of
 * units taken before is compared with one taken after. Cells written directly bypass the game's
 * own moves, so the equipment has to be defined again after such a write.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "actors/creatures/damage_carrier.h"
#include "actors/creatures/offscreen.h"
#include "actors/creatures/shadow_copy.h"
#include "actors/inventory/bag.h"
#include "actors/inventory/layout.h"
#include "actors/inventory/theft.h"
#include "actors/objects/floor_items.h"
#include "actors/player/player.h"
#include "core/display.h"
#include "core/dungeon.h"
#include "core/floor_flow.h"
#include "core/gui_layout.h"
#include "core/text/markup.h"
#include "effects/messages.h"
#include "items/moves.h"
#include "items/treasure.h"
#include "render/inventory/overlay.h"
#include "runtime/graphics/graphics.h"
#include "runtime/world/world.h"
#include "support/running_game.h"

namespace mv {
namespace {

using testing::HasSubstr;

constexpr Place first_cell{GridSet::bag, {0, 1}};
constexpr Place second_cell{GridSet::bag, {1, 1}};
constexpr Place helmet_cell{GridSet::bag, Bag::helmet};
constexpr Place metal_input{GridSet::anvil, Anvil::metal};

// Takes the first match in map order. The result is dereferenced unchecked, so the map must hold
// an item of that type.
ItemKey first_of_type(ItemType type) {
  return std::ranges::find(item_map(), type, [](const auto& entry) { return entry.second.type; })
      ->first;
}
ItemKey copy_with(ItemType type, std::string_view enchantment, bool known) {
  // Works on a fresh copy, so the enchantment and the known flag are not written to the record of
  // the kind itself.
  const ItemKey key = create_item(first_of_type(type));
  item_map()[key].enchantment = enchantment;
  item_map()[key].known = known;
  return key;
}
// Returns a reference into the possessions, so that tests can assign to a cell as well as read it.
ItemStack& stack_in(const Place& place) { return possessions()[place].stack; }
Vec2 middle_of(const Place& place) { return cell_box(place).centre(); }
std::string last_message() { return message_log().message_list.front().text; }

int units_on_the_floor() {
  int units = 0;
  // Sums the counts and not the instances, since one dropped item can stand for several units.
  for (const auto& item : rt::instances_of<const dropped_item>()) units += item.count;
  return units;
}

/// Every unit in a cell, on the pointer or on the floor.
std::map<ItemKey, int> census() {
  std::map<ItemKey, int> units;
  for (const Slot& slot : Inventory().cells()) units[slot.stack.key] += slot.stack.count;
  // Counts the two inputs and leaves out the result cell, which merely offers what the inputs
  // could make.
  for (const Cell input : {Anvil::metal, Anvil::material}) {
    const ItemStack& stack = stack_in({GridSet::anvil, input});
    units[stack.key] += stack.count;
  }
  units[handling().carry.key] += handling().carry.count;
  for (const auto& item : rt::instances_of<const dropped_item>()) {
    units[item.item_index] += item.count;
  }
  return units;
}

/// A bare hall, an empty bag and the screen open.
class OpenInventory : public testing::Test, public RunningGame {
 protected:
  OpenInventory() {
    start(hall());
    // The bag is emptied before the equipment is defined, so nothing the player started with still
    // works when the screen opens.
    Inventory_Wipe(Inventory());
    Define_Equipment();
    tap(rt::Key::e);
  }

  static void put(const Place& place, ItemKey key, int count = 1) {
    // Replaces whatever the cell held, without a trace. A census meant for comparison must
    // therefore be taken after the last call.
    stack_in(place) = {key, count};
    Define_Equipment();
  }
  // Picks up swords one by one until one is refused. This ends because the swords do not pile up
  // without limit in one cell.
  static void fill_bag() {
    while (secret_pick_up_item({Spr::Steel_Sword_spr, 1})) continue;
  }
  void stand_at_anvil() {
    // The anvil stands one cell below the hero, and the frame lets the game notice it; before that
    // its cells cannot be pointed at.
    rt::spawn(Obj::anvil, {}).move_to(hero().position() + Vec2{0, cell_size});
    run_frames(1);
  }

  void press_at(Vec2 point, bool down = true) {
    // The pointer is moved first, so that the button event lands on the new point and not on the
    // last one.
    send(rt::MouseMoveEvent{point});
    send(rt::MouseButtonEvent{rt::MouseButton::left, down});
  }
  void drag(const Place& from, Vec2 to) {
    press_at(middle_of(from));
    press_at(to, false);
  }
  // Overwrites the first cell with one unit and drops it on the use box, which is how an item is
  // used or thrown down.
  void use(ItemKey key) {
    put(first_cell, key);
    drag(first_cell, use_box().centre());
  }
};

TEST_F(OpenInventory, AHitClosesItWithAllTheClosingWork) {
  stand_at_anvil();
  put(metal_input, first_of_type(ItemType::metal));
  put(first_cell, Item::arrows, 12);
  const auto before = census();
  // Twelve arrows now hang on the pointer and a metal lies in the anvil, so closing has two things
  // to put back.
  press_at(middle_of(first_cell));
  ASSERT_TRUE(handling().carry && timing().frozen());

  // A hit of 1 must do the same as closing by hand: the arrows return to their cell, the metal
  // leaves the anvil but stays in the census, and time runs at full speed again.
  hero().on_hurt(damage_carrier{}, 1);
  EXPECT_FALSE(flow().inventory_enabled || flow().Pause || handling().carry);
  EXPECT_EQ(timing().scale, ticks_per_second);
  EXPECT_EQ(stack_in(first_cell), (ItemStack{Item::arrows, 12}));
  EXPECT_FALSE(stack_in(metal_input));
  EXPECT_EQ(census(), before);
}

TEST_F(OpenInventory, AStackOnThePointerGoesDownTheStairsToo) {
  put(first_cell, Item::arrows, 12);
  press_at(middle_of(first_cell));
  // The stairs are taken with the arrows still on the pointer, so they must be back in their cell
  // before the new floor begins.
  leave_by(Exit::stairs_down);
  EXPECT_EQ(stack_in(first_cell), (ItemStack{Item::arrows, 12}));
  EXPECT_FALSE(timing().frozen());
}

TEST_F(OpenInventory, WhatFindsNoRoomLiesAtThePlayersFeet) {
  stand_at_anvil();
  put(first_cell, first_of_type(ItemType::book_bundle));
  // With swords in the other cells, the three books of the bundle have no room and fall, and the
  // bundle's own cell is left empty.
  fill_bag();
  drag(first_cell, use_box().centre());
  EXPECT_EQ(units_on_the_floor(), 3) << "the books";
  EXPECT_FALSE(stack_in(first_cell));

  put(first_cell, Item::travel_stone);
  drag(first_cell, middle_of({GridSet::bag, Bag::amulet}));
  // The stone is at work now and its first cell is free again, so the next filling has to close
  // that gap too.
  ASSERT_TRUE(handling().havening);
  put(metal_input, first_of_type(ItemType::metal));
  fill_bag();
  // Closing finds no room for the metal, which joins the three books on the floor and makes four.
  // Interrupting the stone then adds the fifth.
  tap(rt::Key::e);
  EXPECT_EQ(units_on_the_floor(), 4) << "the anvil's input";
  Interrupt_Havenstone();
  EXPECT_EQ(units_on_the_floor(), 5) << "the stone";
}

TEST_F(OpenInventory, DroppedThingsWaitForThePlayerToStepOffAndBack) {
  put(first_cell, Item::arrows, 8);
  put(second_cell, Item::arrows, 4);
  // Dropping one stack takes the other of the same kind along: 8 and 4 arrows become twelve
  // separate items on the floor.
  drag(first_cell, use_box().centre());
  tap(rt::Key::e);
  // The hero stands on the arrows all this time, and none may be picked up until it has stepped
  // off.
  run_ticks(60);
  EXPECT_EQ(rt::count_of<dropped_item>(), 12);

  // One cell away and back again, with ticks in between so that the game sees the hero at both
  // spots.
  for (const double step : {cell_size, -cell_size}) {
    hero().x += step;
    run_ticks(2);
  }
  EXPECT_EQ(units_on_the_floor(), 0);
  EXPECT_EQ(census()[Item::arrows], 12);
}

TEST_F(OpenInventory, WhatIsDroppedFromTheWornRowStopsWorking) {
  put(helmet_cell, copy_with(ItemType::helmet, Enchantment::armoured, true));
  ASSERT_NE(hero().armour_stats, StatNumbers{});
  // No helper defines the equipment after this drag, so the move itself must take the armour's
  // numbers away.
  drag(helmet_cell, use_box().centre());
  EXPECT_EQ(hero().armour_stats, StatNumbers{});

  const Place amulet{GridSet::bag, Bag::amulet};
  put(amulet, Item::travel_stone);
  drag(amulet, use_box().centre());
  EXPECT_FALSE(handling().havening);
}

TEST_F(OpenInventory, OnlyThePlayerEquipsAndAThiefUndresses) {
  const ItemKey helmet = copy_with(ItemType::helmet, Enchantment::acidic, false);
  put(first_cell, helmet);
  auto& other = rt::spawn<shadow_copy>(hero().position());
  // The copy can wear the helmet, yet the player's own helmet cell stays empty; a key is refused
  // because it cannot be worn.
  EXPECT_TRUE(Equip(other, helmet));
  EXPECT_FALSE(Equip(other, Item::key) || stack_in(helmet_cell));

  EXPECT_TRUE(Equip(hero(), helmet));
  EXPECT_TRUE(hero().acid_spawn);
  Steal_Inventory();
  EXPECT_FALSE(hero().acid_spawn);
  // Picked up while the belongings are gone. Their return must bring back the helmet with its
  // effect and still leave this key in the bag.
  secret_pick_up_item({Item::key, 1});
  Unsteal_Inventory();
  EXPECT_TRUE(hero().acid_spawn && find_item(Item::key));
}

TEST_F(OpenInventory, TheAnvilTakesAndOffersWhereItIsDrawn) {
  // The same point names no cell as long as no anvil is near.
  EXPECT_EQ(place_at(middle_of(metal_input), Item::none), std::nullopt);
  stand_at_anvil();
  for (const Cell cell : Anvil::cells) {
    const Place place{GridSet::anvil, cell};
    // Shrunk by one unit on each side, so that the two opposite corners lie clearly inside the
    // cell and must both lead back to it.
    const Rect inside = cell_box(place).grown(-display().wf);
    EXPECT_TRUE(anvil_panel().contains(inside.corner() + inside.size()));
    EXPECT_EQ(place_at(inside.corner(), Item::none), place);
    EXPECT_EQ(place_at(inside.corner() + inside.size(), Item::none), place);
  }
  EXPECT_FALSE(use_box().overlaps(anvil_panel()));

  const ItemKey metal = first_of_type(ItemType::metal);
  // Rewrites the key's record so that a single metal makes a key, which keeps the test independent
  // of the real recipes.
  item_map()[Item::key].craftable = true;
  item_map()[Item::key].recipe = {.metal = metal, .metal_count = 1};
  put(first_cell, metal);
  drag(first_cell, middle_of({GridSet::anvil, Anvil::material}));
  ASSERT_EQ(stack_in(metal_input).key, metal) << "a metal finds its own input";
  // Taking the offered result from the anvil's own first cell is what spends the metal; until then
  // the input stays filled.
  drag({GridSet::anvil, {0, 0}}, middle_of(second_cell));
  EXPECT_EQ(stack_in(second_cell).key, Item::key);
  EXPECT_FALSE(stack_in(metal_input));
}

TEST_F(OpenInventory, ReadingAScrollSpendsItAndMakesItsKindKnownForGood) {
  use(Scroll::sacred_knowledge);
  // The newest message stands at the front, so index 1 is the one just before it.
  EXPECT_EQ(message_log().message_list[1].text, "It was a Scroll Of Sacred Knowledge.");
  EXPECT_FALSE(stack_in(first_cell));
  // Read back from storage into a fresh object, which shows that the reading was saved and not
  // just noted in memory.
  Determinants stored;
  ASSERT_TRUE(Load_Determinants(progress().PLAYERMAP, stored));
  EXPECT_TRUE(stored.Unknown_Items_Map.back().known);

  // Both values start at 20 so that they can be told apart: the scroll lifts the character's
  // sanity to 100 and leaves the hero's meter where it was.
  hero().Estat[Stat::sanity] = character().sanity = 20;
  use(Scroll::sacred_knowledge);
  EXPECT_EQ(message_log().message_list[1].text, "Sanity restored!") << "no second revelation";
  EXPECT_EQ(character().sanity, 100);
  EXPECT_NEAR(hero().Estat[Stat::sanity], 20, 0.01) << "the meter of the dark is another thing";
}

TEST_F(OpenInventory, ACurseHoldsUntilItsScrollIsReadAndClosingWastesThat) {
  const ItemKey helmet = copy_with(ItemType::helmet, Enchantment::heavy, false);
  put(second_cell, helmet);
  drag(second_cell, middle_of(helmet_cell));
  use(Scroll::remove_charm);
  // Closes and reopens the screen, which uses up the first scroll before the helmet is touched.
  tap(rt::Key::e);
  tap(rt::Key::e);
  // The curse has to resist both ways of taking the helmet off, moving it to the bag and dropping
  // it.
  drag(helmet_cell, middle_of(second_cell));
  drag(helmet_cell, use_box().centre());
  ASSERT_EQ(stack_in(helmet_cell).key, helmet);

  // This time the helmet is moved before the screen closes, so the curse gives way and the message
  // names it.
  use(Scroll::remove_charm);
  drag(helmet_cell, middle_of(second_cell));
  EXPECT_EQ(stack_in(second_cell).key, helmet);
  EXPECT_THAT(last_message(), HasSubstr("Heavy Curse was lifted"));
}

TEST_F(OpenInventory, ScrollsReachIntoTheDungeon) {
  use(Scroll::purge_darkness);
  // The scroll uncovers the hall and the ring of cells right around it, one step past the last
  // cell but not two.
  EXPECT_TRUE(explored().seen({hall_cells.x2 + 1, hall_cells.y2 + 1}));
  EXPECT_FALSE(explored().seen({hall_cells.x2 + 2, hall_cells.y2 + 2}));

  // Read first with no creature about, then again with a skeleton asleep in the far corner, which
  // must start to seek.
  use(Scroll::attention);
  EXPECT_THAT(last_message(), HasSubstr("silent"));
  Clockwork_Rogue_Add(Obj::skeleton, {hall_cells.x2, hall_cells.y2});
  use(Scroll::attention);
  EXPECT_TRUE(offscreen().clockwork_rogue.front().seek);

  // Nine gold gives the copies a purse they could wrongly inherit; they take over the faction but
  // begin with none.
  hero().Estat[Stat::gold] = 9;
  use(Scroll::shadow_copy);
  EXPECT_THAT(rt::count_of<shadow_copy>(), testing::AllOf(testing::Ge(1), testing::Le(3)));
  EXPECT_EQ(rt::first_of<shadow_copy>()->Estat.faction, hero().Estat.faction);
  EXPECT_EQ(rt::first_of<shadow_copy>()->Estat[Stat::gold], 0);
}

TEST_F(OpenInventory, EscapeLeadsWhereTheStairsCanBeReachedAndTheViewStaysThere) {
  const int divide = hall_start.x + 2;
  // A wall over the full height of the floor, two cells right of the start, cuts off the far side
  // of the hall.
  dungeon().MPGrid.block(Region{divide, 0, divide, whole_floor.y2});
  // Read five times, since a single landing on the near side could be luck.
  for (int reading = 0; reading < 5; ++reading) {
    const Vec2 before = hero().position();
    use(Scroll::escape);
    EXPECT_NE(hero().position(), before);
    EXPECT_LT(cell_at(hero().position()).x, divide);
  }
  close_inventory();
  EXPECT_LT(distance(rt::world().view().area().centre(), hero().position()), 1);
}

TEST_F(OpenInventory, RandomPointerActionsNeverMakeOrLoseAUnit) {
  // A fixed seed repeats the same run, so a failing round and action can be found again.
  rt::Random chance(5);
  stand_at_anvil();
  std::vector<ItemKey> kinds;
  for (const auto& [key, record] : item_map()) {
    // Takes kinds whose use is merely to be dropped, because an item spent or turned into others
    // would change the count by right.
    if (record.use == ItemUse::drop && !key.is_copy()) kinds.push_back(key);
  }
  for (int round = 0; round < 10; ++round) {
    secret_pick_up_item({copy_with(ItemType::helmet, Enchantment::heavy, false), 1});
    secret_pick_up_item({first_of_type(ItemType::metal), 1});
    secret_pick_up_item({first_of_type(ItemType::material), 1});
    secret_pick_up_item({Item::travel_stone, 1});
    put(first_cell, Item::arrows, 5);
    put(second_cell, Item::arrows, 7);
    for (int extra = 0; extra < 8; ++extra) secret_pick_up_item({chance.element(kinds), 1});

    // Counted after the cells were overwritten above, as that may have wiped out things from
    // earlier rounds.
    const auto before = census();
    for (int action = 0; action < 600; ++action) {
      const double x = chance.real(display().dw);
      const Vec2 point{x, chance.real(display().dh)};
      // Whether the button goes down or up is drawn too, so there are releases without a press and
      // presses without a release.
      const bool down = chance.whole(1) == 1;
      if (chance.whole(1) == 0) {
        press_at(point, down);
      } else {
        using Phase = rt::TouchEvent::Phase;
        // Either of two fingers may act, which mixes a second touch into a drag already begun by
        // the mouse or the other finger.
        send(rt::TouchEvent{chance.whole(1), point, down ? Phase::down : Phase::up});
      }
      // The draw runs from 0 to 50, so the screen closes about once in 51 actions, often in the
      // middle of a drag.
      if (chance.whole(50) == 0) close_inventory();
      if (!flow().inventory_enabled) open_inventory();
      ASSERT_EQ(census(), before) << "round " << round << ", action " << action;
    }
    // Closing clears the pointer and the anvil, so the next round starts with neither in use.
    close_inventory();
    open_inventory();
  }
}

TEST_F(OpenInventory, EveryTooltipFitsAboveTheUseBoxAtALegibleSize) {
  // The keys are copied first, because the loop below adds new items to the map they come from.
  std::vector<ItemKey> keys;
  for (const auto& [key, record] : item_map()) keys.push_back(key);
  for (ItemKey key : keys) {
    if (get_item_info(key).upgradeable) {
      key = create_item(key);
      item_record& record = item_map()[key];
      // The assignment inside the call sets the record to three upgrades and passes the same
      // number on.
      Calculate_Upgrades(record, record.upgrades = 3);
      if (worn_cell(record.type)) record.enchantment = Enchantment::acidic;
    }
    // A known and an unknown item are described differently, so both texts must fit.
    for (const bool known : {false, true}) {
      item_map()[key].known = known;
      const Tooltip tooltip = lay_out_tooltip(key);
      SCOPED_TRACE(decolorize_text(tooltip.text));
      EXPECT_TRUE(map_frame().contains(tooltip.box.corner() + tooltip.box.size()));
      EXPECT_FALSE(tooltip.box.overlaps(use_box()));
      EXPECT_GE(tooltip.scale, 0.12 * display().wf);
    }
  }
}

TEST_F(OpenInventory, ATooltipTooWideForItsFrameIsShrunkToFitInside) {
  const ItemKey key = create_item(Spr::Steel_Sword_spr);
  // A word of 120 letters offers no space to break at, so only shrinking can make it fit.
  item_map()[key].tooltip = std::string(120, 'W');
  const Tooltip tooltip = lay_out_tooltip(key);
  // Measured at full size and without the colour marks, which take up no room when drawn.
  const double width =
      rt::gfx().text_size(decolorize_text(tooltip.text), {.font = display().readable_font}).x;
  const double frame_inside = PCD[Gui::map_inner_width] * 0.221 * display().wf;
  EXPECT_NEAR(width * tooltip.scale, frame_inside, 0.01);
  EXPECT_EQ(PCD[Gui::map_inner_width], rt::sprites().size(Spr::level_map_spr).x - 4);
}

}  // namespace
}  // namespace mv
