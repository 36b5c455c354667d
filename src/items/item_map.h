#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/game.h"
#include "items/item_record.h"

namespace mv {

/// Every definition and every unique copy. A definition's record is shared by all its units.
using ItemMap = std::map<ItemKey, item_record>;
inline ItemMap& item_map() { return run_state<ItemMap>(); }

// Rules pass the map they work with; event handlers leave it out and get the running game's.

/// The first definition of a key wins.
item_record& add_item(ItemMap& items, ItemKey key, ItemType type, std::string_view tooltip,
                      int treasure_chance);

const item_record& item_defaults();
/// Never fails: a key without a record reads as the defaults. `get_item_info(key).damage`
const item_record& get_item_info(ItemKey key, const ItemMap& items = item_map());
/// Does nothing to a key without a record. `set_item_info(key, &item_record::known, true)`
template <class Field, class Value>
void set_item_info(ItemKey key, Field item_record::*field, Value value,
                   ItemMap& items = item_map()) {
  if (const auto entry = items.find(key); entry != items.end()) entry->second.*field = value;
}

/// Makes a unique copy under the first free counter. A missing definition is reported in a message
/// box, and gives no item.
ItemKey create_item(ItemKey definition, ItemMap& items = item_map());
/// The key that the next copy of an item would get.
ItemKey free_copy_key(ItemKey key, const ItemMap& items);
/// Removes every unique copy.
void Item_Map_Cleaner(ItemMap& items = item_map());

/// What the player calls it. An unknown scroll goes by its colour.
std::string get_item_name(ItemKey key, const ItemMap& items = item_map());
/// "Red Scroll" and so on.
std::string scroll_colors(int palette);

}  // namespace mv
