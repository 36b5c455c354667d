/*
 * Keeps the table from keys to records: definitions are added once, unique copies are split off
 * from them, and lookups fall back to one shared default record. A copy has an entry of its own
 * under the definition's number plus a counter, so both live in the same map and the counter tells
 * them apart.
 */
#include "items/item_map.h"

#include <fmt/core.h>

#include "core/text/strings.h"
#include "runtime/graphics/sprites.h"
#include "runtime/host/dialogs.h"
#include "runtime/host/host.h"

namespace mv {
namespace {

/// In the order of the scroll picture's palette.
constexpr std::string_view scroll_colour_words[] = {"Red",  "Orange", "Yellow", "Green",
                                                    "Blue", "Purple", "Cyan",   "Magenta"};

const std::string& sprite_name(ItemKey key) { return rt::sprites()[real_item_sprite(key)].name; }

}  // namespace

item_record& add_item(ItemMap& items, ItemKey key, ItemType type, std::string_view tooltip,
                      int treasure_chance) {
  item_record fresh{
      .type = type, .tooltip = std::string(tooltip), .treasure_chance = treasure_chance};
  // For a key already present, try_emplace changes nothing and the caller gets the existing
  // record, so edits through the reference alter that one.
  return items.try_emplace(key, std::move(fresh)).first->second;
}

const item_record& item_defaults() {
  static const item_record defaults;
  return defaults;
}

const item_record& get_item_info(ItemKey key, const ItemMap& items) {
  const auto entry = items.find(key);
  return key && entry != items.end() ? entry->second : item_defaults();
}

ItemKey free_copy_key(ItemKey key, const ItemMap& items) {
  // Gaps are reused: with counters 0 and 2 taken, the result is 1.
  int counter = 0;
  while (items.contains(key.copy(counter))) ++counter;
  return key.copy(counter);
}

ItemKey create_item(ItemKey definition, ItemMap& items) {
  const auto entry = items.find(definition);
  if (entry == items.end()) {
    rt::host().dialogs().show_message("broken " + sprite_name(definition));
    return Item::none;
  }
  const ItemKey key = free_copy_key(definition, items);
  // The record is copied by value, so later changes to the copy leave its definition alone.
  items.emplace(key, entry->second);
  return key;
}

void Item_Map_Cleaner(ItemMap& items) {
  // A cell still holding a removed copy's key reads as the default record from then on.
  std::erase_if(items, [](const auto& entry) { return entry.first.is_copy(); });
}

std::string get_item_name(ItemKey key, const ItemMap& items) {
  if (key.number() < ItemKey::first_scroll) return string_normalize(sprite_name(key));
  const item_record& record = get_item_info(key, items);
  return record.known ? record.name : scroll_colors(record.palette);
}

std::string scroll_colors(int palette) {
  const bool has_word = palette >= 0 && palette < std::ssize(scroll_colour_words);
  return fmt::format("{} Scroll", has_word ? scroll_colour_words[palette] : "");
}

}  // namespace mv
