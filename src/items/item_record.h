#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/basics.h"
#include "items/enchantments.h"
#include "items/item_key.h"
#include "items/stats.h"

namespace mv {

/// Decides how an item is used, where it may be worn and which curses fit it.
enum class ItemType {
  none,
  // What is worn, in the order of the worn row.
  helmet,
  amulet,
  armour,
  shield,
  shoes,
  ring,

  melee_weapon,
  whip,
  bow,
  boomerang,
  grappling_hook,
  spell,
  staff,
  book_bundle,
  ammo,
  vial,
  key,
  food,
  ingrediant,
  metal,
  material,
  scroll,
};

/// As it is shown and stored: "melee weapon", "Helmet". Empty for none.
std::string_view type_name(ItemType type);
ItemType type_named(std::string_view name);

/// What letting an item go over the use box does.
enum class ItemUse { drop, open, read };
/// The verb on the use box.
std::string_view use_name(ItemUse use);
ItemUse use_named(std::string_view name);

/// How a garment shows on its wearer: not at all, as a sprite, or as a tint of the plain clothes.
using WornLook = std::variant<std::monostate, rt::SpriteId, Colour>;

/// What the anvil asks for an item.
struct Recipe {
  ItemKey material{};
  ItemKey metal{};
  int material_count = 0;
  int metal_count = 0;

  friend bool operator==(const Recipe&, const Recipe&) = default;
};

/// Everything about one definition or one unique copy. A new one holds the defaults.
struct item_record {
  static constexpr int no_floor = -1;

  ItemType type = ItemType::none;
  std::string tooltip{};
  int treasure_chance = 0;  ///< tickets in the treasure lists
  bool stackable = false;
  bool upgradeable = false;  ///< a treasure roll makes a unique copy of it
  bool is_weapon = false;
  bool is_armour = false;
  bool known = false;  ///< identified
  int upgrades = 0;    ///< -5 to 5
  std::string enchantment{Enchantment::none};
  ItemUse use = ItemUse::drop;
  int floor = no_floor;              ///< a hint of where it belongs
  std::map<Stat, double> bonuses{};  ///< added to the wearer's stats

  // Weapons and spells. Times are in ticks.
  double damage = 0;
  double knockback = 0;
  double offangle = 0;     ///< half a swing's arc
  double swing_speed = 0;  ///< degrees a tick
  double cooldown = 0;
  double stun = 0;
  double speed = 0;  ///< of what it shoots
  double mana_cost = 0;
  bool flammable = false;  ///< sets fire to what it hits
  rt::ObjectId spell = rt::ObjectId::none;
  rt::SoundId sound = rt::SoundId::none;
  rt::ObjectId object = rt::ObjectId::none;  ///< what a vial is thrown as
  ItemKey spellbook{};                       ///< what a staff casts
  std::array<ItemKey, 3> books{};            ///< what a bundle holds
  int min_drop = 1;
  int max_drop = 1;

  // Garments.
  WornLook worn{};
  std::optional<Colour> color{};  ///< of shoes and potions
  bool face_covered = false;

  // Food.
  double heal = 0;                               ///< in tens of health
  rt::ObjectId food_class = rt::ObjectId::none;  ///< what it lies on the floor as

  // Scrolls.
  std::string name{};
  int palette = 0;
  std::string unknown_tooltip{};

  // Smithing.
  ItemKey additive{};        ///< the material that a metal is smelted with
  ItemKey additive_smelt{};  ///< the metal that they give
  bool craftable = false;
  Recipe recipe{};

  friend bool operator==(const item_record&, const item_record&) = default;
};

/// Whether the name holds "curse" or "hex", in any case.
bool is_curse(std::string_view enchantment);
/// A known curse sparkles, and locks a worn item in its cell.
inline bool has_known_curse(const item_record& record) {
  return record.known && is_curse(record.enchantment);
}

}  // namespace mv
