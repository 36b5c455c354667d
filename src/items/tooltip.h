#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "items/item_map.h"

namespace mv {

/// The room that a text has.
struct TextFit {
  double limit;
  std::function<double(std::string_view)> width_of;  ///< of plain text, in the font to be used
};

/// An item's whole tooltip in colour mark-up, wrapped. Until the item is known its upgrade and
/// enchantment are hidden. An item without a record shows its name alone.
std::string stat_description(ItemKey key, const TextFit& fit, const ItemMap& items = item_map());

struct UpgradeWord {
  std::string_view word;
  Colour colour;
};
UpgradeWord stat_describe_upgrade(int level);

/// Turns the first space at which a line reaches the limit into a line break. Tags take no room.
std::string format_tooltip_colorized(std::string_view text, const TextFit& fit);
/// The same for a text without tags.
std::string string_format_tooltip(std::string_view text, const TextFit& fit);

/// What a value does to a stat, as in "deals"; empty for most stats.
std::string_view stat_verb(Stat stat, double value);

}  // namespace mv
