/*
 * Turns a bag, its unique copies and a record's looks into values that can be stored, and back.
 * Storing packs the counts, the keys and each copy's record separately, and puts them in three
 * fields of the character record. Loading first rebuilds the bag from the two grids, then replaces
 * the copies in the item map. That map must hold the definitions by then, since a copy takes part
 * of its data from its definition.
 */
#include "title/storable.h"

#include <cmath>

#include "core/text/packing.h"
#include "items/stored_record.h"
#include "runtime/data/text_form.h"
#include "runtime/graphics/sprites.h"
#include "title/record_fields.h"

namespace mv {
namespace {

constexpr int nothing = -1;
constexpr std::string_view no_real_items = "Empty";
constexpr double largest_stack = 1e6;

bool has_digit(std::string_view text) { return text.find_first_of("0123456789") != text.npos; }

/// A bag's grids and an item's record come to a few kilobytes, and a record read is refused where
/// its texts would bring it near what packing refuses.
std::string pack(const auto& stored) { return string_compress(rt::to_text(stored)).value(); }

// A value that is not text, or does not decompress, gives an empty text, so callers see a failure
// only in what they parse from it.
std::string unpack(const rt::Value& packed) {
  return string_decompress(packed.text_or("")).value_or("");
}

// A copy keeps its own key even where it has a sprite: the sprite's name would not tell it from
// its definition, and its record is stored under that key.
rt::Value storable_key(ItemKey key) {
  const rt::SpriteId sprite = real_item_sprite(key);
  if (key.is_copy() || sprite == rt::SpriteId::none) return key_to_value(key);
  return rt::sprites()[sprite].name;
}

// Any other size is refused here, so that `stored_bag` can index both grids by the bag's cells.
std::optional<Grid<rt::Value>> bag_sized_grid(const rt::Value& packed) {
  std::optional<Grid<rt::Value>> grid = rt::grid_from_text(unpack(packed));
  return grid && grid->bounds() == Bag::cells ? grid : std::nullopt;
}

std::optional<SlotGrid> stored_bag(const rt::Map& record) {
  const auto stored_keys = bag_sized_grid(rt::lookup(record, Field::inventory));
  const auto counts = bag_sized_grid(rt::lookup(record, Field::counts));
  if (!stored_keys || !counts) return std::nullopt;

  const Grid<ItemKey> keys = grid_unconvert_sprites(*stored_keys);
  SlotGrid bag = Inventory_Make();
  for (const Cell cell : Bag::cells) {
    // Without a key the cell stays as `Inventory_Make` left it, and its count is not looked at.
    if (!keys[cell]) continue;
    const double count = (*counts)[cell].number_or(nothing);
    // Written as a negated range so that NaN, which fails every comparison, is refused too. What
    // is no number reads as -1 and fails as well; 2.5 fails the whole-number test, while 0 and
    // 1000000 pass and fit an int. One bad count refuses the whole bag.
    if (!(count >= 0 && count <= largest_stack) || count != std::floor(count)) return std::nullopt;
    bag[cell].stack = {keys[cell], static_cast<int>(count)};
  }
  return bag;
}

/// Leaves out whatever is not a unique copy with a record that can be stored again: under a
/// definition's key, a stored record would stand in for that definition.
ItemMap stored_copies(std::string_view stored) {
  ItemMap copies;
  for (const auto& [name, packed] : rt::map_from_text(stored).value_or(rt::Map{})) {
    const ItemKey key = key_from_value(name);
    if (!key.is_copy()) continue;
    const std::optional<rt::Map> fields = rt::map_from_text(unpack(packed));
    if (!fields) continue;
    item_record copy = record_from_map(*fields);
    if (holds_storable_texts(copy)) copies.emplace(key, std::move(copy));
  }
  return copies;
}

/// No copy differs from its definition in these, and a stored one must not choose what is spawned.
void inherit_nature(item_record& copy, const item_record& definition) {
  copy.type = definition.type;
  copy.spell = definition.spell;
  copy.sound = definition.sound;
  copy.object = definition.object;
  copy.food_class = definition.food_class;
}

std::string real_items_text(const rt::Map& record) {
  return rt::lookup(record, Field::real_items).text_or(no_real_items);
}

}  // namespace

void make_readable(rt::Map& record, const rt::Value& key) {
  rt::Value& look = record[key];
  if (look.is_text()) return;
  const rt::SpriteId sprite{static_cast<int>(look.number_or(nothing))};
  // A look that is no number, or numbers no sprite, is stored as -1.
  look = rt::sprites().exists(sprite) ? rt::Value(rt::sprites()[sprite].name) : nothing;
}

void unconvert_sprites(rt::Map& record, const rt::Value& key) {
  rt::Value& look = record[key];
  // Only text without a digit is looked up as a sprite's name: "a1" stays text, and a look that is
  // already a number is left alone.
  if (look.is_text() && !has_digit(look.text())) {
    look = rt::number_of(rt::sprites().find(look.text()));
  }
}

void map_readable_sprites(rt::Map& record) {
  for (const char* key : Field::sprites) {
    // `make_readable` indexes the record by the key, which would add a field that the record does
    // not have.
    if (record.contains(key)) make_readable(record, key);
  }
  // The flag belongs to the run and not to the record: it tells of whichever record was converted
  // last.
  look_form().map_unconverted = false;
}

void map_unconvert_sprites(rt::Map& record) {
  for (const char* key : Field::sprites) {
    if (record.contains(key)) unconvert_sprites(record, key);
  }
  look_form().map_unconverted = true;
}

StorableItems grid_make_readable_sprites(const SlotGrid& bag, const ItemMap& items) {
  StorableItems stored{.keys = {bag.width(), bag.height()}, .saved_real_items = {}};
  for (const Cell cell : bag.bounds()) {
    const ItemKey key = bag[cell].stack.key;
    stored.keys[cell] = storable_key(key);
    if (!key.is_copy()) continue;
    const rt::Map fields = record_to_map(get_item_info(key, items));
    // The same copy in several cells is stored once, under the value that the cells hold as its
    // key.
    stored.saved_real_items.try_emplace(stored.keys[cell], pack(fields));
  }
  return stored;
}

Grid<ItemKey> grid_unconvert_sprites(const Grid<rt::Value>& keys) {
  Grid<ItemKey> live(keys.width(), keys.height());
  for (const Cell cell : keys.bounds()) {
    // A stored 0 marks an empty cell, which `live` already has.
    if (keys[cell] != 0) live[cell] = key_from_value(keys[cell]);
  }
  return live;
}

void final_real_item_restore(ItemMap& records, ItemMap& items) {
  // `emplace` does not replace an entry that is there, so old copies have to go first, or one with
  // the same key would win over the restored one.
  purge_item_map_real_items(items);
  for (auto& [key, record] : records) {
    if (key.is_copy()) items.emplace(key, std::move(record));
  }
  records.clear();
}

void restore_real_items(std::string_view stored, ItemMap& items) {
  ItemMap copies = stored_copies(stored);
  // This has to come before the restore, which moves the copies out and leaves the map empty.
  for (auto& [key, copy] : copies) inherit_nature(copy, get_item_info(key.definition(), items));
  final_real_item_restore(copies, items);
}

void store_inventory(rt::Map& record, const SlotGrid& bag, const ItemMap& items) {
  Grid<rt::Value> counts(bag.width(), bag.height());
  // A count of -1 is stored as 0, because `stored_bag` refuses the whole bag over one negative
  // count beside a key.
  for (const Cell cell : bag.bounds()) counts[cell] = std::max(bag[cell].stack.count, 0);
  record[Field::counts] = pack(counts);

  const auto [keys, saved_real_items] = grid_make_readable_sprites(bag, items);
  record[Field::inventory] = pack(keys);
  record[Field::real_items] =
      saved_real_items.empty() ? std::string(no_real_items) : rt::to_text(saved_real_items);
}

bool holds_sound_inventory(const rt::Map& record) {
  const std::optional<SlotGrid> bag = stored_bag(record);
  if (!bag) return false;
  // `stored_copies` drops records that do not unpack or cannot be stored again, so a bag that
  // holds such a copy is found unsound here.
  const ItemMap copies = stored_copies(real_items_text(record));
  return std::ranges::all_of(bag->cells(), [&copies](const Slot& slot) {
    return !slot.stack.key.is_copy() || copies.contains(slot.stack.key);
  });
}

void load_inventory(const rt::Map& record, SlotGrid& bag, ItemMap& items) {
  bag = stored_bag(record).value_or(Inventory_Make());
  // For the word that `store_inventory` writes when the bag has no copies, the restore is skipped
  // and `items` is not touched.
  if (const std::string stored = real_items_text(record); stored != no_real_items) {
    restore_real_items(stored, items);
  }
}

}  // namespace mv
