/*
 * Exercises how items are picked up, dragged, worn, augmented, crafted, spilled and stolen. The
 * fixture binds references to the live bag, anvil and hand, so a test lays out stacks directly,
 * makes a move and reads the same cells back. A drag is a press_on followed by a release_on, which
 * share the stack carried by the hand. The closing test takes 10,000 random actions and compares
 * the units it finds with a ledger kept beside them.
 */
#include <gmock/gmock.h>

#include "items/equipment.h"
#include "items/fixture.h"
#include "items/moves.h"
#include "items/theft.h"

namespace mv {
namespace {

using testing::ElementsAre;
using Kind = MoveResult::Kind;

constexpr ItemKey stick = Spr::Stick_spr;
constexpr ItemKey iron = Spr::Iron_Ingot_spr;
constexpr ItemKey leather = Spr::Leather_spr;
constexpr Cell pocket{0, 1};
constexpr Cell other_pocket{1, 1};

class Moves : public WithItems {
 protected:
  ItemStack& at(Cell cell) { return bag[cell].stack; }

  // Only the release's result is returned; that of the press is dropped, with any spill or notice
  // in it. If the press lifts nothing, the release reports Kind::nothing.
  MoveResult drag(const Place& from, const Place& to) {
    std::ignore = press_on(from, context);
    return release_on(to, context);
  }
  MoveResult drag(Cell from, Cell to) { return drag(Place{.cell = from}, Place{.cell = to}); }

  /// Lifts an item with an augment pending, puts it back, and gives the log line.
  std::string augment(Augment kind, Cell cell) {
    // The augment has to be pending before the press, since the press is what applies it and
    // returns the notice. One that could not act stays pending afterwards.
    hand.item_augment = kind;
    const MoveResult lifted = press_on({.cell = cell}, context);
    std::ignore = IM_put_back(context);
    return lifted.notice ? lifted.notice->text : "";
  }

  // Ends because sticks do not stack: each success takes one more cell, until stow finds none and
  // returns false.
  void fill_bag() {
    while (stow({stick, 1}, bag, items)) continue;
  }

  // WithItems has already made the runtime and the game when these members are set up, so they can
  // bind to the live state. Moving them into a class built earlier would break that.
  MoveContext context = move_context();
  SlotGrid& bag = Inventory();
  SlotGrid& anvil = possessions().Anvil_Inventory;
  Handling& hand = handling();
};

TEST_F(Moves, PickUpsFillTheHotbarThenTheBagAndNeverTheWornRow) {
  // The first four go into row 5, from column 4 down to 1; the fifth starts the bag at its far
  // end, {5, 4}.
  for (const Cell next : {Cell{4, 5}, {3, 5}, {2, 5}, {1, 5}, {5, 4}}) {
    ASSERT_TRUE(stow({stick, 1}, bag, items));
    EXPECT_EQ(at(next).key, stick);
  }
  // The arrows take one cell and the sticks all the others. The headband then fails although no
  // helmet is worn, while another arrow still joins its stack, making 3.
  ASSERT_TRUE(stow({Item::arrows, 2}, bag, items));
  fill_bag();
  EXPECT_FALSE(stow({Spr::Headband_spr, 1}, bag, items));
  EXPECT_TRUE(stow({Item::arrows, 1}, bag, items));

  // pull_item takes a single unit, 3 to 2, and pull_item_all returns how many it took.
  EXPECT_TRUE(pull_item(Item::arrows));
  EXPECT_EQ(pull_item_all(Item::arrows), 2);
  EXPECT_FALSE(pull_item(Item::arrows));
  EXPECT_FALSE(pull_item(Item::none));
  // With the arrows' cell this makes 28 cells open to pick-ups: 4 in row 5 and 24 in the bag.
  EXPECT_EQ(pull_item_all(stick), 27);
}

TEST_F(Moves, AReleaseJoinsExchangesOrSendsBack) {
  const ItemStack sticks{stick, 1}, ring{Spr::Master_Ring_spr, 1}, arrows{Item::arrows, 3};
  const ItemStack hat{Spr::Wizard_Hat_spr, 1}, band{Spr::Headband_spr, 1};
  // The rows in order: 3 and 3 arrows join into 6; sticks do not join; unlike stacks change
  // places; a hat changes places with the worn headband; a hat fits neither the ring cell nor
  // column 0 of the hotbar row; and a ring stays on when the sticks it would change places with
  // cannot be worn there.
  const struct {
    Cell from;
    ItemStack lifted;
    Cell to;
    ItemStack lying;
    ItemStack from_after;
    ItemStack to_after;
  } cases[] = {
      {pocket, arrows, other_pocket, arrows, {}, {Item::arrows, 6}},
      {pocket, sticks, other_pocket, sticks, sticks, sticks},
      {pocket, arrows, other_pocket, sticks, sticks, arrows},
      {pocket, hat, Bag::helmet, band, band, hat},
      {pocket, hat, Bag::ring, {}, hat, {}},
      {pocket, hat, {0, Bag::hotbar_row}, {}, hat, {}},
      {Bag::ring, ring, pocket, sticks, ring, sticks},
  };
  for (const auto& move : cases) {
    SCOPED_TRACE(&move - cases);
    // Each row may use other cells, so leftovers of the row before must go.
    Inventory_Wipe(bag);
    at(move.from) = move.lifted;
    at(move.to) = move.lying;
    std::ignore = drag(move.from, move.to);
    EXPECT_EQ(at(move.from), move.from_after);
    EXPECT_EQ(at(move.to), move.to_after);
    EXPECT_FALSE(hand.carry);
  }
}

TEST_F(Moves, WearingRevealsACurseThatOnlyAScrollLifts) {
  const ItemKey cursed = charmed(Spr::Copper_Helmet_spr, Enchantment::acidic, false);
  at(pocket) = {cursed, 1};
  at(other_pocket) = {Spr::Headband_spr, 1};
  EXPECT_TRUE(wear_item(cursed, context)->look_changed);

  // An empty timer is started at acid_interval while the acidic curse is worn, a running one is
  // left alone (7 stays 7), and it is cleared once the helmet is off.
  std::optional<double> acid_spawn;
  Enchantment_Checks(acid_spawn);
  EXPECT_EQ(acid_spawn, acid_interval);
  acid_spawn = 7;
  Enchantment_Checks(acid_spawn);
  EXPECT_EQ(acid_spawn, 7);

  // The press cannot lift the cursed helmet, so the release has nothing to place. The next three
  // lines try to push it out with a headband, by drag, by wear_item and by swap.
  EXPECT_EQ(drag(Bag::helmet, pocket).kind, Kind::nothing);
  EXPECT_EQ(drag(other_pocket, Bag::helmet).kind, Kind::sent_back);
  EXPECT_EQ(wear_item(Spr::Headband_spr, context)->kind, Kind::nothing);
  EXPECT_EQ(IM_swap(other_pocket, Bag::helmet, context).kind, Kind::sent_back);

  EXPECT_EQ(augment(Augment::remove_curse, Bag::helmet),
            "The Acidic Curse was lifted from Copper Helmet.");
  EXPECT_EQ(drag(Bag::helmet, pocket).kind, Kind::placed);
  Enchantment_Checks(acid_spawn);
  EXPECT_FALSE(acid_spawn);
}

TEST_F(Moves, WhatIsNotHeldOrNotWearableIsNotWorn) {
  at(Bag::helmet) = {Spr::Headband_spr, 1};
  at(pocket) = {stick, 1};
  // The two refusals differ: a wearable item that is not held gives a result of Kind::nothing,
  // while a stick, though held, gives no result at all.
  EXPECT_EQ(wear_item(Spr::Wizard_Hat_spr, context)->kind, Kind::nothing);
  EXPECT_EQ(at(Bag::helmet).key, Spr::Headband_spr);
  EXPECT_FALSE(wear_item(stick, context));
}

TEST_F(Moves, AnAugmentWaitsForAnItemThatItCanActOn) {
  // A scroll can be spent without effect, as on the stick, and a hidden curse is replaced where a
  // known one blocks the enchantment. Where spent is false, the augment must still be pending
  // after the press.
  const struct {
    Augment augment;
    ItemKey key;
    std::string_view message;
    bool spent;
  } cases[] = {
      {Augment::enchant, Item::arrows, "", false},
      {Augment::enchant, stick, "The scroll was used but nothing happened to the Stick...", true},
      {Augment::enchant, charmed(stick, Enchantment::heavy, false),
       "The enchantment on Stick was replaced with Unenchanted.", true},
      {Augment::enchant, charmed(Spr::Headband_spr, Enchantment::heavy),
       "Headband can't be enchanted while under an active curse.", false},
      {Augment::enchant, charmed(Spr::Headband_spr, Enchantment::heavy, false),
       "The enchantment on Headband was replaced with Armoured.", true},
      {Augment::enchant, create_item(Spr::Comfy_Shoes_spr),
       "Comfy Shoes has been enchanted with Swift Feet.", true},
      {Augment::remove_curse, Item::arrows, "", false},
      {Augment::remove_curse, stick, "The scroll was used but nothing happened to the Stick...",
       true},
      {Augment::identify, Scroll::escape, "Identified Scroll Of Escape.", true},
  };
  for (const auto& use : cases) {
    SCOPED_TRACE(&use - cases);
    at(pocket) = {use.key, 1};
    // Asked before the press, because using the augment may change the record that this reads.
    EXPECT_EQ(augment_greys(use.augment, get_item_info(use.key, items)), !use.spent);
    EXPECT_EQ(augment(use.augment, pocket), use.message);
    EXPECT_EQ(hand.item_augment == Augment::none, use.spent);
  }
}

TEST_F(Moves, EnchantmentsAdjustOnlyTheBonusesAnItemHas) {
  at(Bag::armour) = {charmed(Spr::Plate_Armour_spr, Enchantment::armoured), 1};
  at(Bag::helmet) = {charmed(Spr::Copper_Helmet_spr, Enchantment::heavy), 1};
  at(Bag::ring) = {charmed(Spr::Empowering_Ring_spr, Enchantment::swift_feet), 1};
  // Carried but not worn, so its defence must stay out of the sum; 2.4 more would make the armour
  // 5.4 instead of 3.0.
  at(pocket) = {Spr::Iron_Shield_spr, 1};
  const StatNumbers sum = Equipment_Stats();
  EXPECT_DOUBLE_EQ(sum[Stat::armour], 2.3 + 0.7);
  EXPECT_DOUBLE_EQ(sum[Stat::speed], -0.025 - 0.155);
  EXPECT_DOUBLE_EQ(sum[Stat::melee_speed], 1);
}

TEST_F(Moves, WhatFindsNoRoomIsSpilled) {
  at(pocket) = {Item::travel_stone, 1};
  std::ignore = drag(pocket, Bag::amulet);
  // Placing the stone on the amulet cell started the channel and emptied the pocket. The bag is
  // filled only after that, or the stone would have a cell to return to.
  ASSERT_TRUE(hand.havening);
  anvil[Anvil::metal].stack = {iron, 1};
  fill_bag();

  EXPECT_THAT(break_channel(context).spilled, ElementsAre(ItemStack{Item::travel_stone, 1}));
  // The first call ended the channel, so a second has nothing to interrupt.
  EXPECT_FALSE(break_channel(context).interrupted);
  EXPECT_THAT(Return_Items(possessions(), items), ElementsAre(ItemStack{iron, 1}));
}

TEST_F(Moves, TheAnvilChargesOnlyForAProductThatFindsAPlace) {
  anvil[Anvil::metal].stack = {iron, 3};
  anvil[Anvil::material].stack = {leather, 1};
  constexpr Place offer{GridSet::anvil, {0, 0}};
  // Without a matching recipe the metal and the material lie there and no product is offered.
  Anvil_Crafting(anvil, items);
  EXPECT_FALSE(possessions()[offer].stack);

  // One stick now costs 2 iron and 1 leather, which the 3 iron and 1 leather on the anvil cover
  // once.
  define_craft_item(items.at(stick),
                    {.material = leather, .metal = iron, .material_count = 1, .metal_count = 2});
  items.at(stick).craftable = true;
  Anvil_Crafting(anvil, items);
  at(pocket) = {stick, 1};
  // Sticks do not stack, so the occupied pocket refuses the product and the iron stays at 3.
  EXPECT_EQ(drag(offer, {.cell = pocket}).kind, Kind::sent_back);
  EXPECT_EQ(anvil[Anvil::metal].stack.count, 3);

  // Now the price is taken: 3 - 2 leaves 1 iron, and 1 - 1 leaves an empty stack. The next look at
  // the anvil must withdraw the offer, as 1 iron is too little.
  EXPECT_EQ(drag(offer, {.cell = other_pocket}).kind, Kind::placed);
  EXPECT_EQ(at(other_pocket), (ItemStack{stick, 1}));
  EXPECT_EQ(anvil[Anvil::metal].stack.count, 1);
  EXPECT_EQ(anvil[Anvil::material].stack, ItemStack{});
  Anvil_Crafting(anvil, items);
  EXPECT_FALSE(possessions()[offer].stack);
}

TEST_F(Moves, TheThievesGiveBackEveryTheftEvenOnALaterFloor) {
  Loot loot;
  at(Bag::helmet) = {charmed(Spr::Headband_spr, Enchantment::armoured), 1};
  at(pocket) = {Item::arrows, 5};
  take_loot(loot, bag, items);
  at(pocket) = {Item::arrows, 2};
  take_loot(loot, bag, items);

  // The cleaner drops the record of the stolen copy, so the new headband can take over its counter
  // and thus its key. The loot must therefore bring back the record itself, without overwriting
  // that of the new one.
  Item_Map_Cleaner();
  at(pocket) = {create_item(Spr::Headband_spr), 1};
  EXPECT_TRUE(return_loot(loot, bag, items).empty());
  EXPECT_EQ(get_item_info(at(Bag::helmet).key).enchantment, Enchantment::armoured);
  EXPECT_EQ(get_item_info(at(pocket).key).enchantment, Enchantment::none);
  EXPECT_EQ(pull_item_all(Item::arrows), 7);
}

/// Does anything at any moment, and keeps its own books of what the player should own.
class RandomMoves : public Moves {
 protected:
  using Units = std::map<ItemKey, int>;

  // Coordinates start at -1, so places off the grid are tried too. The product cell of the anvil,
  // {0, 0}, is never drawn: a craft would turn units of one kind into another, which the books do
  // not follow.
  Place any_place() {
    const bool on_anvil = random.whole(4) == 0;
    const int x = on_anvil ? random.whole(5, 7) : random.whole(-1, 6);
    return {on_anvil ? GridSet::anvil : GridSet::bag, {x, random.whole(-1, on_anvil ? 2 : 6)}};
  }

  // An empty cell gives Item::none, for which pull_item returns false, so the books do not change.
  ItemKey any_held() { return random.element(bag.cells()).stack.key; }

  void pick_up() {
    ItemKey key = random.choose<ItemKey>({stick, iron, leather, Item::arrows, Scroll::identify,
                                          Item::travel_stone, Spr::Headband_spr,
                                          Spr::Iron_Shield_spr, Spr::Throwing_Stone_spr});
    if (get_item_info(key).is_armour && random.whole(3) == 0) {
      key = charmed(key, Enchantment::heavy, false);
    }
    const int count = random.whole(1, 3);
    // Booked only if stow took the stack, and under the definition, so that copies count with
    // their kind.
    if (stow({key, count}, bag, items)) books[key.definition()] += count;
  }

  // Pulls and pick-ups enter their change in the books here. Units that fall out of a move are
  // returned instead, for the caller to subtract.
  Spill act() {
    const Place place = any_place();
    const ItemKey held = any_held();
    switch (random.whole(24)) {
      case 0: books[held.definition()] -= pull_item(held); return {};
      case 1: books[held.definition()] -= pull_item_all(held); return {};
      case 2: return wear_item(held, context).value_or(MoveResult{}).spilled;
      case 3: return IM_swap(place.cell, any_place().cell, context).spilled;
      case 4: return break_channel(context).spilled;
      case 5: return Return_Items(possessions(), items);
      case 6: hand.item_augment = static_cast<Augment>(random.whole(3)); return {};
      case 7:
        if (random.whole(20) == 0) take_loot(loot, bag, items);
        return random.whole(3) == 0 ? return_loot(loot, bag, items) : Spill{};
      case 8:
      case 9:
      case 10: pick_up(); return {};
      default: return (random.whole(1) == 0 ? press_on : release_on)(place, context).spilled;
    }
  }

  /// What there is, less what there should be.
  Units surplus() {
    // A unit may lie in the bag, on the anvil, with the thieves or in the hand; leaving one out
    // would make a plain move look like a loss. Above zero means created, below zero lost.
    Units units;
    const auto add = [&units](const ItemStack& stack) {
      units[stack.key.definition()] += stack.count;
    };
    for (const Slot& slot : bag.cells()) add(slot.stack);
    for (const Slot& slot : anvil.cells()) add(slot.stack);
    for (const StolenStack& stolen : loot.stolen_stuff) add(stolen.stack);
    add(hand.carry);
    for (const auto& [key, count] : books) units[key] -= count;
    // Balanced kinds must go, since an entry of 0 would still differ from an empty map.
    std::erase_if(units, [](const auto& entry) { return entry.second == 0; });
    return units;
  }

  // The fixed seed draws the same sequence of choices on each run, so the step named in a failure
  // can be reached again.
  rt::Random random{1};
  Loot loot;
  Units books;
};

TEST_F(RandomMoves, NeverCreateOrLoseAUnit) {
  for (int step = 0; step < 10'000; ++step) {
    // Spilled units have left the player, so they are taken off the books before the comparison.
    for (const auto& [key, count] : act()) books[key.definition()] -= count;
    ASSERT_EQ(surplus(), Units{}) << "step " << step;
    // Besides the count, each stack must lie in a cell that accepts its item, however it got
    // there.
    for (const Cell cell : Bag::cells) {
      ASSERT_TRUE(!at(cell) || slot_validity(at(cell).key, cell)) << "step " << step;
    }
  }
}

}  // namespace
}  // namespace mv
