/*
 * Moves stacks between the bag, the anvil's inputs and a list of spilled stacks, and works out the
 * anvil's offers and each cell's icon. Searches judge a cell by its key alone, so a key with no
 * units still occupies its cell until a clean-up pass settles it. Stowing or taking units leaves
 * offers and icons as they were: Anvil_Crafting, set_sprs and set_maxanim have to run afterwards.
 */
#include "items/inventory.h"

#include <utility>

#include "runtime/graphics/sprites.h"

namespace mv {
namespace {

bool is_bag_cell(Cell cell) {
  // Columns 0 and 5 of the hotbar row exist in the grid but are no place for an item.
  const bool beside_hotbar = cell.y == Bag::hotbar_row && (cell.x < Bag::first_hotbar_column ||
                                                           cell.x > Bag::last_hotbar_column);
  return Bag::cells.contains(cell) && !beside_hotbar;
}

std::optional<Cell> first_free_cell(const SlotGrid& bag) {
  for (int y = Bag::hotbar_row; y > Bag::worn_row; --y) {
    for (int x = Bag::cells.x2; x >= Bag::cells.x1; --x) {
      if (is_bag_cell({x, y}) && !bag(x, y).stack.key) return Cell{x, y};
    }
  }
  return std::nullopt;
}

// An empty input reads as no item, so a recipe that asks for no metal (no key, count 0) needs the
// metal cell empty; 3 units lying there fail the key match.
bool satisfies(const ItemStack& input, ItemKey key, int count) {
  return input.count >= count && (input ? input.key : Item::none) == key;
}

}  // namespace

std::optional<Cell> worn_cell(ItemType type) {
  switch (type) {
    case ItemType::helmet: return Bag::helmet;
    case ItemType::amulet: return Bag::amulet;
    case ItemType::armour: return Bag::armour;
    case ItemType::shield: return Bag::shield;
    case ItemType::shoes: return Bag::shoes;
    case ItemType::ring: return Bag::ring;
    default: return std::nullopt;
  }
}

bool slot_validity(ItemKey key, Cell cell, const ItemMap& items) {
  if (!is_bag_cell(cell)) return false;
  // A type that is worn nowhere gives nullopt, which equals no cell, so the worn row refuses it.
  return !key || cell.y != Bag::worn_row || worn_cell(get_item_info(key, items).type) == cell;
}

std::optional<Cell> find_item(ItemKey key, const SlotGrid& bag) {
  if (!key) return std::nullopt;
  for (int y = 0; y < bag.height(); ++y) {
    for (int x = 0; x < bag.width(); ++x) {
      if (bag(x, y).stack.key == key) return Cell{x, y};
    }
  }
  return std::nullopt;
}

bool stow(const ItemStack& stack, SlotGrid& bag, const ItemMap& items) {
  if (!stack) return true;
  const std::optional<Cell> kindred = find_item(stack.key, bag);
  // Joining comes before the search for room, so a full bag still takes more of a stackable item
  // it holds.
  if (kindred && get_item_info(stack.key, items).stackable) {
    bag[*kindred].stack.count += stack.count;
    return true;
  }
  const std::optional<Cell> free = first_free_cell(bag);
  if (free) bag[*free].stack = stack;
  return free.has_value();
}

void stow_or_spill(const ItemStack& stack, SlotGrid& bag, const ItemMap& items, Spill& spilled) {
  if (!stow(stack, bag, items)) spilled.push_back(stack);
}

void take_units(ItemStack& stack, int count) {
  stack.count -= count;
  if (stack.count < 1) stack = {};
}

bool pull_item(ItemKey key, SlotGrid& bag) {
  const std::optional<Cell> cell = find_item(key, bag);
  if (cell) take_units(bag[*cell].stack, 1);
  return cell.has_value();
}

int pull_item_all(ItemKey key, SlotGrid& bag) {
  // Clearing each cell as it is found is what ends the loop; cells of 3 and 2 give 5.
  int pulled = 0;
  while (const auto cell = find_item(key, bag)) pulled += std::exchange(bag[*cell].stack, {}).count;
  return pulled;
}

void return_item(Slot& slot, SlotGrid& bag, const ItemMap& items, Spill& spilled) {
  const ItemStack stack = slot.stack;
  // Emptied before stowing: if the slot lies in this same bag, its cell must count as free and
  // must not be found as the stack's own kindred.
  Empty_Position(slot);
  stow_or_spill(stack, bag, items, spilled);
}

Spill Return_Items(Possessions& owned, const ItemMap& items) {
  Spill spilled;
  for (const Cell input : {Anvil::material, Anvil::metal}) {
    return_item(owned.Anvil_Inventory[input], owned.Inventory, items, spilled);
  }
  return spilled;
}

void Empty_Position(Slot& slot) { slot = {}; }

void Inventory_Wipe(SlotGrid& bag) { bag.fill({}); }

// Has to run before nullify_empty_grids to have an effect, since that pass erases the keys that
// count 0.
void un_ghost_inventory(SlotGrid& bag) {
  for (Slot& slot : bag.cells()) {
    if (slot.stack.key && slot.stack.count == 0) slot.stack.count = 1;
  }
}

void nullify_empty_grids(SlotGrid& slots) {
  for (Slot& slot : slots.cells()) {
    if (!slot.stack) slot.stack = {};
  }
}

void set_sprs(SlotGrid& slots) {
  for (Slot& slot : slots.cells()) slot.sprite = real_item_sprite(slot.stack.key);
}

void set_maxanim(SlotGrid& slots, const rt::Sprites& sprites, const ItemMap& items) {
  for (Slot& slot : slots.cells()) {
    const ItemKey key = slot.stack.key;
    slot.frame_count =
        sprites.frame_count(key.is_scroll() ? Spr::Scroll_spr : real_item_sprite(key));
    if (get_item_info(key, items).type == ItemType::shield) slot.frame = -1;
  }
}

void Anvil_Crafting(SlotGrid& anvil, const ItemMap& items) {
  constexpr int columns = Anvil::offers.width();
  constexpr int most_offers = columns * Anvil::offers.height();
  anvil.fill(Anvil::offers, {});

  int offered = 0;
  for (const auto& [key, record] : items) {
    const Recipe& recipe = record.recipe;
    const bool affordable =
        satisfies(anvil[Anvil::metal].stack, recipe.metal, recipe.metal_count) &&
        satisfies(anvil[Anvil::material].stack, recipe.material, recipe.material_count);
    // The craftable flag matters even when the inputs match: a default recipe asks for nothing, so
    // an empty anvil satisfies it.
    if (!record.craftable || !affordable) continue;
    // Offers fill the top row first: with 6 columns, the one numbered 7 lands in column 1, row 1.
    anvil(offered % columns, offered / columns).stack = {key, 1};
    if (++offered == most_offers) break;
  }
}

}  // namespace mv
