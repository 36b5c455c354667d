/*
 * Carries out moves of item stacks between the bag and the anvil, by drag and drop, by direct
 * exchange or by wearing. A press lifts a stack into the shared `Handling`, which also remembers
 * the origin; a release then joins, drops or sends back what is carried, using that origin. Moves
 * that touch the top row go through a pair of helpers that keep the travel stone's channel and the
 * known flag in step. What happened is gathered in a `MoveResult` for the caller.
 */
#include "items/moves.h"

#include <utility>

namespace mv {
namespace {

using Kind = MoveResult::Kind;

constexpr Place amulet_place{GridSet::bag, Bag::amulet};

ItemStack& stack_at(const Place& place, const MoveContext& context) {
  return context.owned[place].stack;
}

bool is_worn_curse(const Place& place, const MoveContext& context) {
  return place.set == GridSet::bag && place.cell.y == Bag::worn_row &&
         has_known_curse(get_item_info(stack_at(place, context).key, context.items));
}

/// An item has entered a cell. The top row of either set reveals it.
void Activate_Item(const Place& place, ItemKey key, const MoveContext& context,
                   MoveResult& result) {
  // The test looks at the row alone, not at the set, so the anvil's cells in that row count too.
  // An empty key is skipped, which lets callers pass the content of an empty cell.
  if (!key || place.cell.y != Bag::worn_row) return;
  if (key == Item::travel_stone && place == amulet_place) context.hand.havening = true;
  set_item_info(key, &item_record::known, true, context.items);
  result.look_changed = true;
}

/// An item has left a cell.
void Deactivate_Item(const Place& place, ItemKey key, const MoveContext& context,
                     MoveResult& result) {
  if (!key || place.cell.y != Bag::worn_row) return;
  if (key == Item::travel_stone && place == amulet_place) {
    context.hand.havening = false;
    result.interrupted = true;
  }
  result.look_changed = true;
}

// Origin and carried stack are recorded before `check_augment`, which works on the carried item.
// Its result is then extended rather than replaced, so a notice it made survives.
MoveResult IM_pick_up(const Place& place, const MoveContext& context) {
  Handling& hand = context.hand;
  hand.hold = place;
  hand.carry = stack_at(place, context);
  // An offer stays in its cell while its product is on the pointer, because the ingredients are
  // not taken until `hand_over`.
  if (!place.is_offer()) stack_at(place, context) = {};

  MoveResult result = check_augment(context);
  result.kind = Kind::lifted;
  Deactivate_Item(place, hand.carry.key, context, result);
  return result;
}

/// Takes the stack off the pointer for good. A product of the anvil is paid for now.
ItemStack hand_over(const MoveContext& context) {
  Handling& hand = context.hand;
  if (hand.hold.is_offer()) {
    // The recipe is looked up through the carried key, so this has to come before the exchange
    // that empties the pointer.
    const Recipe& recipe = get_item_info(hand.carry.key, context.items).recipe;
    SlotGrid& anvil = context.owned.Anvil_Inventory;
    take_units(anvil[Anvil::metal].stack, recipe.metal_count);
    take_units(anvil[Anvil::material].stack, recipe.material_count);
  }
  return std::exchange(hand.carry, {});
}

// `release_on` calls this for equal keys. An item that cannot stack goes back to its origin. The
// cell keeps the item it already had, so nothing needs activating.
MoveResult IM_stack(const Place& place, const MoveContext& context) {
  if (!get_item_info(context.hand.carry.key, context.items).stackable) {
    return IM_put_back(context);
  }
  stack_at(place, context).count += hand_over(context).count;
  return {.kind = Kind::placed};
}

/// Whether what lies in the carried stack's way can go to where that came from.
bool can_displace(const Place& place, const MoveContext& context) {
  // The origin can have been refilled since the lift, so it must be empty again before the
  // displaced stack may go there. That stack must also fit the origin: a ring cannot be pushed
  // into a cell that does not take rings.
  const Place& origin = context.hand.hold;
  return origin.set == GridSet::bag && !stack_at(origin, context) && !is_locked(place, context) &&
         put_back_check(origin, stack_at(place, context).key, context.items);
}

MoveResult IM_drop(const Place& place, const MoveContext& context) {
  ItemStack& target = stack_at(place, context);
  if (target) {
    if (!can_displace(place, context)) return IM_put_back(context);
    // The displaced stack is copied to the origin first, since the next assignment overwrites the
    // target.
    stack_at(context.hand.hold, context) = target;
  }
  target = hand_over(context);

  MoveResult result{.kind = Kind::placed};
  Activate_Item(place, target.key, context, result);
  return result;
}

}  // namespace

MoveResult press_on(const Place& place, const MoveContext& context) {
  // The bounds test stands before the calls that read the cell, and short-circuiting keeps them
  // from running on a place outside the grid.
  const bool liftable = !context.hand.carry && context.owned[place.set].contains(place.cell) &&
                        stack_at(place, context) && !is_locked(place, context);
  return liftable ? IM_pick_up(place, context) : MoveResult{};
}

MoveResult release_on(const Place& place, const MoveContext& context) {
  const Handling& hand = context.hand;
  if (!hand.carry) return {};

  // Paying for a product takes units from the anvil's own cells, so a product may not be put down
  // among its ingredients.
  const bool product_stays_on_anvil = hand.hold.is_offer() && place.set == GridSet::anvil;
  // This check must pass before the target is read below, because the place may be no cell at all.
  if (product_stays_on_anvil || !put_back_check(place, hand.carry.key, context.items)) {
    return IM_put_back(context);
  }
  const ItemStack& target = stack_at(place, context);
  return target && target.key == hand.carry.key ? IM_stack(place, context)
                                                : IM_drop(place, context);
}

MoveResult IM_put_back(const MoveContext& context) {
  // Emptying the pointer first means that a second call finds nothing to carry and reports
  // `nothing`.
  const ItemStack carried = std::exchange(context.hand.carry, {});
  if (!carried) return {};

  MoveResult result{.kind = Kind::sent_back};
  const Place& origin = context.hand.hold;
  // The product is simply dropped: its offer was never cleared and nothing was paid.
  if (origin.is_offer()) return result;

  if (ItemStack& home = stack_at(origin, context); home) {
    stow_or_spill(carried, context.owned.Inventory, context.items, result.spilled);
  } else {
    home = carried;
    // Undoes what the lift switched off. A travel stone that returns to the amulet cell starts its
    // channel again.
    Activate_Item(origin, carried.key, context, result);
  }
  return result;
}

MoveResult IM_swap(Cell from, Cell to, const MoveContext& context) {
  const Place first{GridSet::bag, from};
  const Place second{GridSet::bag, to};
  // Checks one direction of the exchange. A pending remove_curse does not free a worn curse here,
  // unlike in `is_locked`, as a swap bypasses the pointer and so never reaches `check_augment`.
  const auto may_move = [&](const Place& source, Cell destination) {
    return Bag::cells.contains(source.cell) && !is_worn_curse(source, context) &&
           slot_validity(stack_at(source, context).key, destination, context.items);
  };
  if (!may_move(first, to) || !may_move(second, from)) return {.kind = Kind::sent_back};

  MoveResult result{.kind = Kind::placed};
  // Both items leave before the swap and enter after it, because each loop reads its keys from the
  // cells as they stand.
  for (const Place& place : {first, second}) {
    Deactivate_Item(place, stack_at(place, context).key, context, result);
  }
  std::swap(stack_at(first, context), stack_at(second, context));
  for (const Place& place : {first, second}) {
    Activate_Item(place, stack_at(place, context).key, context, result);
  }
  return result;
}

// Outside the bag, just two pairings pass: metal on the metal cell and material on the material
// cell. Other cells, an offer's among them, refuse whatever is carried.
bool put_back_check(const Place& place, ItemKey key, const ItemMap& items) {
  if (place.set == GridSet::bag) return slot_validity(key, place.cell, items);
  const ItemType type = get_item_info(key, items).type;
  return (place.cell == Anvil::metal && type == ItemType::metal) ||
         (place.cell == Anvil::material && type == ItemType::material);
}

bool is_locked(const Place& place, const MoveContext& context) {
  return is_worn_curse(place, context) && context.hand.item_augment != Augment::remove_curse;
}

// An empty optional means the type has no worn cell. An item that is not in the inventory, or a
// cursed piece in the way, gives a result of kind `nothing` instead, so callers can tell the cases
// apart.
std::optional<MoveResult> wear_item(ItemKey key, const MoveContext& context) {
  const std::optional<Cell> worn = worn_cell(get_item_info(key, context.items).type);
  if (!worn) return std::nullopt;

  const Place place{GridSet::bag, *worn};
  const std::optional<Cell> held = find_item(key, context.owned.Inventory);
  if (!held || is_worn_curse(place, context)) return MoveResult{};

  MoveResult result{.kind = Kind::placed};
  // What was worn lands in the very cell the new item came from, so no free cell is needed. If
  // nothing was worn, that cell ends up empty.
  std::swap(context.owned.Inventory[*held].stack, stack_at(place, context));
  Activate_Item(place, key, context, result);
  return result;
}

MoveResult break_channel(const MoveContext& context) {
  // Reads and clears the flag in one step, so a repeated call does nothing.
  if (!std::exchange(context.hand.havening, false)) return {};

  MoveResult result{.kind = Kind::placed, .look_changed = true, .interrupted = true};
  // The stone may already have left the amulet cell, so the key is checked before anything is
  // returned to the inventory. What finds no room there ends up in `spilled`.
  if (Slot& amulet = context.owned[amulet_place]; amulet.stack.key == Item::travel_stone) {
    return_item(amulet, context.owned.Inventory, context.items, result.spilled);
  }
  return result;
}

}  // namespace mv
