/*
 * Translates item types and uses to their words and back through tables indexed by the enum, and
 * recognises curses by their wording. The tables follow the order of the enums, so both must
 * change together.
 */
#include "items/item_record.h"

#include <cctype>

#include "items/enum_names.h"

namespace mv {
namespace {

constexpr EnumArray<ItemType, std::string_view, 23> type_names{
    {"",      "Helmet",       "Amulet",     "Armour",   "Shield",    "Shoes",
     "Ring",  "melee weapon", "whip",       "bow",      "boomerang", "grappling hook",
     "spell", "staff",        "bookbundle", "ammo",     "vial",      "key",
     "food",  "ingrediant",   "metal",      "material", "scroll"}};
// Pins the last entry: a word left out or added further up would shift "scroll" off its index.
static_assert(type_names[ItemType::scroll] == "scroll");

constexpr EnumArray<ItemUse, std::string_view, 3> use_names{{"Drop", "Open", "Read"}};

bool holds_word(std::string_view text, std::string_view capitals) {
  // Only the text is raised to capitals, so the word sought must already be in them. Taking
  // unsigned char keeps toupper defined for bytes above 127.
  const auto upper = [](unsigned char letter) { return std::toupper(letter); };
  return !std::ranges::search(text, capitals, {}, upper).empty();
}

}  // namespace

std::string_view type_name(ItemType type) { return type_names[type]; }
ItemType type_named(std::string_view name) { return enum_named(type_names, name); }

std::string_view use_name(ItemUse use) { return use_names[use]; }
ItemUse use_named(std::string_view name) { return enum_named(use_names, name); }

bool is_curse(std::string_view enchantment) {
  return holds_word(enchantment, "CURSE") || holds_word(enchantment, "HEX");
}

}  // namespace mv
