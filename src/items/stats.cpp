/*
 * Converts a creature's stats to and from a stored record keyed by slot number, and supplies the
 * words for slots and behaviours. Most slots are plain numbers; held item, faction, behaviour and
 * shield live in typed fields of `Stats` and have their own conversions, which the reading and
 * writing switches must both cover.
 */
#include "items/stats.h"

#include <cmath>

#include "items/enum_names.h"

namespace mv {
namespace {

// Ordered as the enumerators of `Behaviour`, since the value is the index. The spellings go into
// stored records, capitals included, so changing one would affect reading older records.
constexpr EnumArray<Behaviour, std::string_view, 8> behaviour_names{
    {"", "melee", "adv1 melee", "spell", "ranged", "Rogue", "Death Arrow", "copy"}};

// Stands in the record for an empty shield key.
constexpr int stored_no_shield = -5;

rt::Value slot_value(const Stats& stats, Stat slot) {
  switch (slot) {
    case Stat::held_item: return key_to_value(stats.held_item);
    case Stat::faction: return faction_to_value(stats.faction);
    case Stat::behaviour: return behaviour_name(stats.behaviour);
    case Stat::shield: return stats.shield ? key_to_value(stats.shield) : stored_no_shield;
    default: return stats[slot];
  }
}

void read_slot(Stats& stats, Stat slot, const rt::Value& value) {
  switch (slot) {
    case Stat::held_item: stats.held_item = key_from_value(value); break;
    case Stat::faction: stats.faction = faction_from_value(value); break;
    case Stat::behaviour: stats.behaviour = behaviour_named(value.text_or("")); break;
    case Stat::shield: stats.shield = key_from_value(value); break;
    default:
      // Text, infinity or NaN leaves the slot at its default, so health stays at 100 if its entry
      // is unusable.
      if (value.is_number() && std::isfinite(value.number())) stats[slot] = value.number();
  }
}

}  // namespace

// Slots without a case, such as aim and health, give empty text.
std::string_view string_stat(Stat slot) {
  switch (slot) {
    case Stat::armour: return "Armour";
    case Stat::melee_speed: return "Melee Speed";
    case Stat::melee_damage: return "Melee Damage";
    case Stat::metabolism: return "Metabolism";
    case Stat::sanity_resist: return "Sanity Resist";
    case Stat::ranged_accuracy: return "Ranged Acc.";
    case Stat::ranged_speed: return "Ranged Speed";
    case Stat::mana_regen: return "Mana Regen.";
    case Stat::magic_power: return "Magic Power";
    case Stat::magic_speed: return "Magic Speed";
    case Stat::magic_proficiency: return "Magic Proficiency";
    case Stat::luck: return "Luck";
    case Stat::intelligence: return "Intelligence";
    case Stat::speed: return "Speed";
    case Stat::intimidation: return "Intimidation";
    default: return "";
  }
}

std::string_view behaviour_name(Behaviour behaviour) { return behaviour_names[behaviour]; }
Behaviour behaviour_named(std::string_view name) { return enum_named(behaviour_names, name); }

Stats stats_from_map(const rt::Map& record) {
  Stats stats;
  // Visits slots 0 to 34, so a new slot needs `stat_count` raised or it is neither read nor
  // written.
  for (int slot = 0; slot < stat_count; ++slot) {
    read_slot(stats, static_cast<Stat>(slot), rt::lookup(record, slot));
  }
  return stats;
}

// Slots that still hold defaults are written too, replacing older entries. Other keys in the
// record are left alone.
void stats_to_map(const Stats& stats, rt::Map& record) {
  for (int slot = 0; slot < stat_count; ++slot) {
    record[slot] = slot_value(stats, static_cast<Stat>(slot));
  }
}

}  // namespace mv
