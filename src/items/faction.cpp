/*
 * Turns a side into a stored value and back, a name as text and a number as a number.
 */
#include "items/faction.h"

#include <cmath>
#include <limits>

#include "runtime/data/value.h"

namespace mv {

rt::Value faction_to_value(const Faction& faction) {
  return faction.is_named() ? rt::Value(faction.name()) : rt::Value(faction.number());
}

Faction faction_from_value(const rt::Value& value) {
  if (value.is_text()) return Faction(value.text());
  const double number = value.number_or(0);
  // The range test keeps the cast to int defined; NaN fails it too.
  const bool whole =
      std::abs(number) <= std::numeric_limits<int>::max() && number == std::floor(number);
  return whole ? Faction(static_cast<int>(number)) : Factions::player;
}

}  // namespace mv
