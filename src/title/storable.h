#pragma once

// Stored data names sprites and never numbers them, so that a save outlives a renumbering.

#include <optional>
#include <string_view>

#include "core/game.h"
#include "items/inventory.h"
#include "runtime/data/value.h"

namespace mv {

/// Turns a look's sprite into its name, and back. Either leaves the other's work as it is.
void make_readable(rt::Map& record, const rt::Value& key);
void unconvert_sprites(rt::Map& record, const rt::Value& key);

/// The form that the last conversion of a record's looks left them in.
struct LookForm {
  bool map_unconverted = false;  ///< sprites, not names: loading the record need not turn them back
};
inline LookForm& look_form() { return run_state<LookForm>(); }

/// The same for all the sprites of a character record, noted in `look_form`.
void map_readable_sprites(rt::Map& record);
void map_unconvert_sprites(rt::Map& record);

struct StorableItems {
  Grid<rt::Value> keys;
  rt::Map saved_real_items;  ///< the packed record of each unique copy, under its key
};
StorableItems grid_make_readable_sprites(const SlotGrid& bag, const ItemMap& items);
/// Whatever names nothing any more gives an empty cell.
Grid<ItemKey> grid_unconvert_sprites(const Grid<rt::Value>& keys);

inline void purge_item_map_real_items(ItemMap& items) { Item_Map_Cleaner(items); }
/// Replaces every unique copy by those of `records`, which is left empty.
void final_real_item_restore(ItemMap& records, ItemMap& items);
/// Replaces every unique copy by those of a stored text.
void restore_real_items(std::string_view stored, ItemMap& items);

/// Writes the bag and its unique copies into a character record.
void store_inventory(rt::Map& record, const SlotGrid& bag, const ItemMap& items);
/// Whether the record's grids are the bag's size, its counts are counts, and each of its unique
/// copies has a record.
bool holds_sound_inventory(const rt::Map& record);
/// An unsound inventory comes back empty.
void load_inventory(const rt::Map& record, SlotGrid& bag, ItemMap& items);

}  // namespace mv
