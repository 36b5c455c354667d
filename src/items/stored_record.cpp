/*
 * Turns item records into maps of named values and back, with one field list driving the writing,
 * the reading and the check on text lengths. The writer walks a record beside the defaults and
 * passes each field that differs through a `stored` overload; the reader starts from a new record
 * and lets the `read` overloads fill it from the map. A field's type alone picks its overload, so
 * a new type needs a match in both sets. Bonuses stand outside the field list and are handled
 * after it.
 */
#include "items/stored_record.h"

#include <cmath>
#include <type_traits>

#include "items/item_map.h"
#include "runtime/graphics/sprites.h"

namespace mv {
namespace {

/// Far above any value that the game gives a field, and safe to add up and to round.
constexpr double largest_number = 1e6;

/// Calls `visit(name, field of each record...)` for every field.
template <class Visit, class... Records>
void for_each_field(Visit visit, Records&... record) {
  // The names are the keys of stored maps, so a map written under an old name no longer fills a
  // renamed field. Given two records, each call passes the same field of both, as in visit("Type",
  // record.type, defaults.type).
  visit("Type", record.type...);
  visit("Tooltip", record.tooltip...);
  visit("Treasure Chance", record.treasure_chance...);
  visit("Stackable", record.stackable...);
  visit("Upgradeable", record.upgradeable...);
  visit("Is Weapon", record.is_weapon...);
  visit("Is Armour", record.is_armour...);
  visit("Known", record.known...);
  visit("Upgrades", record.upgrades...);
  visit("Enchantment", record.enchantment...);
  visit("Use", record.use...);
  visit("Floor", record.floor...);
  visit("Damage", record.damage...);
  visit("Knockback", record.knockback...);
  visit("Offangle", record.offangle...);
  visit("Swing Speed", record.swing_speed...);
  visit("Cooldown", record.cooldown...);
  visit("Stun", record.stun...);
  visit("Speed", record.speed...);
  visit("Mana Cost", record.mana_cost...);
  visit("Flammable", record.flammable...);
  visit("Spell", record.spell...);
  visit("Sound", record.sound...);
  visit("Object", record.object...);
  visit("Spellbook", record.spellbook...);
  visit("BookA", record.books[0]...);
  visit("BookB", record.books[1]...);
  visit("BookC", record.books[2]...);
  visit("Min Drop", record.min_drop...);
  visit("Max Drop", record.max_drop...);
  visit("Worn", record.worn...);
  visit("Color", record.color...);
  visit("Face Covered", record.face_covered...);
  visit("Heal", record.heal...);
  visit("Class", record.food_class...);
  visit("Name", record.name...);
  visit("Palette", record.palette...);
  visit("Unknown_Tooltip", record.unknown_tooltip...);
  visit("Additive", record.additive...);
  visit("Additive Smelt", record.additive_smelt...);
  visit("Craftable", record.craftable...);
  visit("Material", record.recipe.material...);
  visit("Metal", record.recipe.metal...);
  visit("Material Count", record.recipe.material_count...);
  visit("Metal Count", record.recipe.metal_count...);
}

template <class T>
concept AssetId = std::same_as<T, rt::ObjectId> || std::same_as<T, rt::SoundId>;

rt::Value stored(const std::convertible_to<rt::Value> auto& plain) { return plain; }
rt::Value stored(AssetId auto id) { return rt::number_of(id); }
rt::Value stored(ItemType type) { return type_name(type); }
rt::Value stored(ItemUse use) { return use_name(use); }
rt::Value stored(ItemKey key) { return key_to_value(key); }
rt::Value stored(const std::optional<Colour>& colour) { return colour.value().bgr; }
rt::Value stored(const WornLook& look) {
  // Cast before the minus, so that nothing wraps in an unsigned type. A tint of 255 goes out as
  // -255, and the reader's own minus makes it 255 again.
  if (const auto* tint = std::get_if<Colour>(&look)) return -static_cast<double>(tint->bgr);
  return rt::sprites()[std::get<rt::SpriteId>(look)].name;
}

bool is_sound_number(const rt::Value& value) {
  // NaN fails the comparison and infinities exceed the bound, so neither reaches a field.
  return value.is_number() && std::abs(value.number()) <= largest_number;
}

std::optional<Colour> colour_of(double number) {
  // Negating the whole range test turns NaN away too, which a test for "below 0 or above white"
  // would let through. It has to precede the cast, which is undefined for a number outside the
  // target type.
  if (!(number >= 0 && number <= Col::white.bgr)) return std::nullopt;
  return Colour{static_cast<std::uint32_t>(number)};
}

template <class Number>
  requires std::is_arithmetic_v<Number> || AssetId<Number>
void read(const rt::Value& value, Number& field) {
  if (is_sound_number(value)) field = static_cast<Number>(value.number());
}
// Preferred over the template above, which also accepts bool, because a plain function wins an
// equal match. The field's own value is the fallback.
void read(const rt::Value& value, bool& field) { field = rt::is_true(value.number_or(field)); }
void read(const rt::Value& value, std::string& field) { field = value.text_or(field); }
void read(const rt::Value& value, ItemType& field) { field = type_named(value.text_or("")); }
void read(const rt::Value& value, ItemUse& field) { field = use_named(value.text_or("")); }
void read(const rt::Value& value, ItemKey& field) { field = key_from_value(value); }
void read(const rt::Value& value, std::optional<Colour>& field) {
  field = colour_of(value.number_or(-1));
}

// The kind of value tells a sprite from a tint, not its sign: black is stored as 0.
void read(const rt::Value& value, WornLook& field) {
  if (value.is_text()) {
    const rt::SpriteId sprite = rt::sprites().find(value.text());
    if (sprite != rt::SpriteId::none) field = sprite;
  } else if (value.is_number()) {
    if (const auto tint = colour_of(-value.number())) field = *tint;
  }
}

}  // namespace

rt::Map record_to_map(const item_record& record) {
  rt::Map map;
  const auto write = [&map](const char* name, const auto& field, const auto& usual) {
    // Changing a default also changes the meaning of a field left out of a map that is already
    // stored.
    if (field != usual) map[name] = stored(field);
  };
  for_each_field(write, record, item_defaults());
  for (const auto& [stat, bonus] : record.bonuses) map[static_cast<int>(stat)] = bonus;
  return map;
}

item_record record_from_map(const rt::Map& map) {
  item_record record;
  for_each_field([&map](const char* name, auto& field) { read(rt::lookup(map, name), field); },
                 record);
  // Goes by the known stats instead of the map's keys, so a number that belongs to no stat is
  // ignored. A stat without a usable number gets no entry at all, which is not the same as a bonus
  // of 0.
  for (int stat = 0; stat < stat_count; ++stat) {
    const rt::Value& bonus = rt::lookup(map, stat);
    if (is_sound_number(bonus)) record.bonuses[static_cast<Stat>(stat)] = bonus.number();
  }
  return record;
}

bool holds_storable_texts(const item_record& record) {
  bool fits = true;
  const auto check = [&fits](const char*, const auto& field) {
    if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>) {
      fits = fits && field.size() <= longest_item_text;
    }
  };
  for_each_field(check, record);
  return fits;
}

// For instance 3 gives 0, "Floor" gives the default floor, and "Damage", which the table lacks,
// comes back as "Damage".
rt::Value get_item_failsafe(const rt::Value& field) {
  if (field.is_number()) return 0;
  const item_record& usual = item_defaults();
  const rt::Map defaults = {{"Stackable", usual.stackable},
                            {"Enchantment", usual.enchantment},
                            {"Known", usual.known},
                            {"Floor", usual.floor},
                            {"Upgrades", usual.upgrades}};
  return defaults.contains(field) ? defaults.at(field) : field;
}

}  // namespace mv
