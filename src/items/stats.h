#pragma once

#include <optional>
#include <string_view>

#include "core/basics.h"
#include "items/faction.h"
#include "items/item_key.h"
#include "runtime/data/value.h"

namespace mv {

/// A creature's stat slots. The numbers are keys of stored records, so they never change.
enum class Stat {
  armour = 0,  ///< divides the damage taken
  melee_speed = 1,
  melee_damage = 2,
  metabolism = 3,
  sanity_resist = 4,  ///< added to the sanity lost each tick
  aim = 5,            ///< percent of shots aimed exactly
  ranged_accuracy = 6,
  ranged_speed = 7,
  mana_regen = 8,
  magic_power = 9,
  magic_speed = 10,
  magic_proficiency = 11,  ///< divides a spell's cost
  luck = 12,
  knowledge = 13,
  intelligence = 14,
  speed = 15,  ///< pixels a tick
  intimidation = 16,
  faith = 17,
  daze_time = 18,  ///< ticks, after a slam into a wall
  knockback_taken = 19,
  flammable = 20,
  experience = 21,  ///< what killing the creature is worth
  level = 22,
  spare = 23,
  aura = 24,
  aura_colour = 25,
  held_item = 26,  ///< no number: see `Stats::held_item`
  faction = 27,    ///< no number: see `Stats::faction`
  cutpurse = 28,
  gold = 29,
  health = 30,
  sanity = 31,  ///< the meter that darkness drains
  insane = 32,
  behaviour = 33,  ///< no number: see `Stats::behaviour`
  shield = 34,     ///< no number: see `Stats::shield`
};
inline constexpr int stat_count = 35;

/// How a creature fights.
enum class Behaviour { none, melee, adv1_melee, spell, ranged, rogue, death_arrow, copy };

/// A number for each slot, all 0 at first: the bonuses of worn items, for one.
using StatNumbers = EnumArray<Stat, double, stat_count>;

constexpr StatNumbers default_stat_numbers() {
  StatNumbers numbers{};
  numbers[Stat::armour] = 1;
  numbers[Stat::aim] = 70;
  numbers[Stat::magic_proficiency] = 1;
  numbers[Stat::speed] = 1.25;
  numbers[Stat::daze_time] = 40;
  numbers[Stat::knockback_taken] = 1;
  numbers[Stat::flammable] = 1;
  numbers[Stat::aura_colour] = Col::blue.bgr;
  numbers[Stat::health] = 100;
  numbers[Stat::sanity] = 100;
  return numbers;
}

/// A creature's own stats. A new one holds the defaults.
struct Stats {
  StatNumbers numbers = default_stat_numbers();
  ItemKey held_item{};
  Faction faction{};
  Behaviour behaviour = Behaviour::none;
  ItemKey shield{};  ///< shown in the off hand

  constexpr double& operator[](Stat slot) { return numbers[slot]; }
  constexpr double operator[](Stat slot) const { return numbers[slot]; }

  friend bool operator==(const Stats&, const Stats&) = default;
};

/// The word that tooltips show for a slot; empty for a slot that they leave out.
std::string_view string_stat(Stat slot);

/// "melee", "Rogue" and so on; "" for none.
std::string_view behaviour_name(Behaviour behaviour);
Behaviour behaviour_named(std::string_view name);

/// The defaults, overridden by the record's number keys. An entry of the wrong kind is ignored.
Stats stats_from_map(const rt::Map& record);
/// Writes all the slots under their numbers.
void stats_to_map(const Stats& stats, rt::Map& record);

}  // namespace mv
