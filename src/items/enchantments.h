#pragma once

#include <string_view>

namespace mv {

/// What an item's "Enchantment" may hold. The texts are shown and stored.
namespace Enchantment {
inline constexpr std::string_view none = "Unenchanted";
inline constexpr std::string_view heavy = "Heavy Curse";
inline constexpr std::string_view acidic = "Acidic Curse";
inline constexpr std::string_view midas = "Midas Curse";
inline constexpr std::string_view rubber = "Rubber Curse";
inline constexpr std::string_view swift_feet = "Swift Feet";
inline constexpr std::string_view armoured = "Armoured";
}  // namespace Enchantment

/// An enchantment or curse, and the worn kinds that it can fall on.
struct enchantment_record {
  std::string_view name;
  bool Helmet = false;
  bool Armour = false;
  bool Shoes = false;
  bool Ring = false;
  bool Shield = false;
  bool Amulet = false;

  /// `type` is an item's "Type".
  constexpr bool fits(std::string_view type) const {
    return (Helmet && type == "Helmet") || (Armour && type == "Armour") ||
           (Shoes && type == "Shoes") || (Ring && type == "Ring") || (Shield && type == "Shield") ||
           (Amulet && type == "Amulet");
  }
};

inline constexpr enchantment_record Enchantment_Map[] = {
    {.name = Enchantment::heavy, .Helmet = true, .Armour = true, .Shoes = true},
    {.name = Enchantment::acidic, .Helmet = true, .Armour = true},
    {.name = Enchantment::midas, .Ring = true},
    {.name = Enchantment::rubber, .Armour = true, .Shield = true},
    {.name = Enchantment::swift_feet, .Shoes = true, .Ring = true},
    {.name = Enchantment::armoured, .Helmet = true, .Armour = true, .Shield = true},
};

}  // namespace mv
