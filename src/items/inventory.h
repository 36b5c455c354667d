#pragma once

// The cells that hold the player's things. Nothing here refreshes the player: after a change, the
// caller runs the full refresh.

#include <optional>
#include <vector>

#include "items/item_map.h"

namespace rt {
class Sprites;
}

namespace mv {

/// So many units of one item.
struct ItemStack {
  ItemKey key{};
  int count = 0;

  explicit operator bool() const { return key && count > 0; }
  friend bool operator==(const ItemStack&, const ItemStack&) = default;
};

/// Leaves no key behind when the last unit goes.
void take_units(ItemStack& stack, int count);

/// One cell: its stack, and what its icon is drawn from.
struct Slot {
  ItemStack stack{};
  rt::SpriteId sprite = rt::SpriteId::none;  ///< see `set_sprs`
  double frame = 0;
  int frame_count = 0;  ///< see `set_maxanim`
};
using SlotGrid = Grid<Slot>;

/// The bag's layout: the worn row, four rows for anything, and the hotbar.
namespace Bag {
inline constexpr Region cells{0, 0, 5, 5};
inline constexpr int worn_row = 0;
inline constexpr int hotbar_row = 5;
inline constexpr int first_hotbar_column = 1;
inline constexpr int last_hotbar_column = 4;
inline constexpr Region worn_cells{cells.x1, worn_row, cells.x2, worn_row};

inline constexpr Cell helmet{0, worn_row};
inline constexpr Cell amulet{1, worn_row};
inline constexpr Cell armour{2, worn_row};
inline constexpr Cell shield{3, worn_row};
inline constexpr Cell shoes{4, worn_row};
inline constexpr Cell ring{5, worn_row};
constexpr Cell hotbar(int column) { return {column, hotbar_row}; }
}  // namespace Bag

/// The anvil's layout: twelve offers, then a column of two inputs.
namespace Anvil {
inline constexpr Region cells{0, 0, 6, 1};
inline constexpr Region offers{0, 0, 5, 1};
inline constexpr Cell metal{6, 0};
inline constexpr Cell material{6, 1};
}  // namespace Anvil

inline SlotGrid Inventory_Make() { return {Bag::cells.width(), Bag::cells.height()}; }
inline SlotGrid Crafter_Make() { return {Anvil::cells.width(), Anvil::cells.height()}; }

enum class GridSet { bag, anvil };

/// A cell of either set.
struct Place {
  GridSet set = GridSet::bag;
  Cell cell{};

  constexpr bool is_offer() const { return set == GridSet::anvil && Anvil::offers.contains(cell); }
  friend constexpr bool operator==(const Place&, const Place&) = default;
};

struct Possessions {
  SlotGrid Inventory = Inventory_Make();
  SlotGrid Anvil_Inventory = Crafter_Make();

  SlotGrid& operator[](GridSet set) { return set == GridSet::bag ? Inventory : Anvil_Inventory; }
  Slot& operator[](const Place& place) { return (*this)[place.set][place.cell]; }
};
inline Possessions& possessions() { return run_state<Possessions>(); }
/// The running game's bag, with its worn row and hotbar.
inline SlotGrid& Inventory() { return possessions().Inventory; }
inline void Inventory_Init() { possessions() = {}; }

/// Where a type is worn, if it is.
std::optional<Cell> worn_cell(ItemType type);
/// Whether this cell of the bag can take the item. For no item, whether there is such a cell.
bool slot_validity(ItemKey key, Cell cell, const ItemMap& items = item_map());

/// The first cell that holds the key, row by row from the top: spares go before the hotbar's.
std::optional<Cell> find_item(ItemKey key, const SlotGrid& bag = Inventory());

/// Joins the stack to one of its kind, or puts it in the first free cell: the hotbar from the
/// right, then the bag from the bottom right. False, with nothing changed, when there is no room.
[[nodiscard]] bool stow(const ItemStack& stack, SlotGrid& bag, const ItemMap& items);
/// Takes one unit out; false when there is none.
bool pull_item(ItemKey key, SlotGrid& bag = Inventory());
/// Takes every unit out and counts them.
int pull_item_all(ItemKey key, SlotGrid& bag = Inventory());

/// Stacks that found no room. The caller drops them at the player's feet.
using Spill = std::vector<ItemStack>;

void stow_or_spill(const ItemStack& stack, SlotGrid& bag, const ItemMap& items, Spill& spilled);
/// Moves a cell's stack into the bag, or failing that into `spilled`.
void return_item(Slot& slot, SlotGrid& bag, const ItemMap& items, Spill& spilled);
/// Empties the anvil's inputs into the bag.
[[nodiscard]] Spill Return_Items(Possessions& owned, const ItemMap& items);

void Empty_Position(Slot& slot);
void Inventory_Wipe(SlotGrid& bag);
/// Gives one unit to every cell that names an item but counts none.
void un_ghost_inventory(SlotGrid& bag);
/// Empties every cell that counts no unit.
void nullify_empty_grids(SlotGrid& slots);
void set_sprs(SlotGrid& slots);
/// Counts each icon's frames, and winds shields back to the frame before their first.
void set_maxanim(SlotGrid& slots, const rt::Sprites& sprites, const ItemMap& items);

/// Offers every item whose recipe the anvil's inputs satisfy, as far as there are cells.
void Anvil_Crafting(SlotGrid& anvil, const ItemMap& items);

}  // namespace mv
