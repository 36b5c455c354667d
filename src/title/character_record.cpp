/*
 * Carries a character between the live game and its stored record, in both directions.
 * for_each_run_value() names the plain values once for loading and saving, while stats, bag, item
 * map and edit log have steps of their own. map_load_game() must run before load_edit_log(), which
 * finds its log by the floor level that the first has just set. Saving ends by putting sprites
 * into readable form, and loading starts by turning them back where look_form() calls for it.
 */
#include "title/character_record.h"

#include <fmt/core.h>

#include "actors/player/player.h"
#include "core/text/packing.h"
#include "effects/messages.h"
#include "floorgen/edit_log.h"
#include "items/theft.h"
#include "runtime/data/text_form.h"
#include "title/record_fields.h"
#include "title/storable.h"

namespace mv {
namespace {

struct LoggedFloor {
  int floor_level = progress().floor_level;
};
int& logged_floor() { return floor_state<LoggedFloor>().floor_level; }

/// Calls `visit(name, variable)` for every run value.
template <class Visit>
void for_each_run_value(Visit visit) {
  Character& self = character();
  Progress& run = progress();
  visit(Field::mana, self.mana);
  visit(Field::offhand, self.offhand);
  visit(Field::combo, self.combo);
  visit(Field::experience, self.EXP);
  visit(Field::checkpoint, run.checkpoint);
  visit(Field::seed, run.seed);
  visit(Field::floor, run.floor_level);
  visit(Field::last_exit, run.last_exit);
  visit(Field::player_name, self.playername);
  visit(Field::guild_name, self.guild_name);
}

rt::Value stored(const auto& variable) { return variable; }
rt::Value stored(Exit exit) { return static_cast<int>(exit); }

// A value that is not a number leaves the variable as it was; class_of() relies on this to answer
// none. The cast also turns numbers back into enums, and cuts 3.7 to 3 for an int.
template <class Number>
void load(const rt::Value& value, Number& variable) {
  if (value.is_number()) variable = static_cast<Number>(value.number());
}
void load(const rt::Value& value, std::string& variable) { variable = value.text_or(variable); }

void store_edit_log(rt::Map& record) {
  const int floor_level = logged_floor();
  if (std::optional<std::string> packed = string_compress(rt::to_text(edits_to_list(memlist())))) {
    record[Field::edit_log(floor_level)] = std::move(*packed);
    return;
  }
  // Only hundreds of thousands of changes to one floor come to this. The log stored before, which
  // reads back, stays.
  pop_message(fmt::format("Floor {} has changed too much to be saved.", floor_level), Col::orange);
  pop_message("It keeps what was saved of it before.", Col::orange);
}

// Only unique copies are dropped; definitions stay in the map whether or not the bag holds them.
void forget_copies_left_behind(const SlotGrid& bag, ItemMap& items) {
  std::erase_if(items, [&bag](const auto& entry) {
    return entry.first.is_copy() && !find_item(entry.first, bag);
  });
}

}  // namespace

CharacterClass class_of(const rt::Map& record) {
  CharacterClass found = CharacterClass::none;
  load(rt::lookup(record, Field::type), found);
  return found;
}

void map_load_game(rt::Map& record) {
  if (!look_form().map_unconverted) map_unconvert_sprites(record);
  for_each_run_value(
      [&record](const char* name, auto& variable) { load(rt::lookup(record, name), variable); });
  character().player_charactor = class_of(record);

  // A negative level counts as 0 and gives first_exp_max itself; level 3 adds three times
  // exp_max_per_level.
  const double levels_gained = std::max(stats_from_map(record)[Stat::level], 0.0);
  character().EXP_MAX = Character::first_exp_max + Character::exp_max_per_level * levels_gained;

  load_inventory(record, Inventory(), item_map());
  thieves_loot().on_load();
}

void load_edit_log(const rt::Map& record) {
  logged_floor() = progress().floor_level;
  const rt::Value& packed = rt::lookup(record, Field::edit_log(logged_floor()));
  // Without a list the floor starts with no edits. The message is kept for a record that did hold
  // text, since a floor with no log yet is nothing out of the ordinary.
  const std::optional<rt::List> stored =
      rt::list_from_text(string_decompress(packed.text_or("")).value_or(""));
  // A character is not worth losing over this: the floor is then as it was first made.
  if (!stored && packed.is_text() && !packed.text().empty()) {
    pop_message(fmt::format("What changed on floor {} could not be read.", logged_floor()),
                Col::orange);
  }
  memlist() = edits_from_list(stored.value_or(rt::List{}));
}

void map_save_game(rt::Map& record) {
  save_stats(record);
  save_run_values(record);
  record[Field::level] = character().level;
  record[Field::type] = static_cast<int>(character().player_charactor);
  // An empty log is not written, so a log already filed under this floor stays in the record.
  if (!memlist().empty()) store_edit_log(record);
  // Comes before store_inventory(), which would otherwise be handed copies that are no longer in
  // the bag.
  forget_copies_left_behind(Inventory(), item_map());
  store_inventory(record, Inventory(), item_map());
  thieves_loot().on_save();
  map_readable_sprites(record);
}

void save_stats(rt::Map& record) {
  if (const player* hero = the_player()) stats_to_map(hero->Estat, record);
}

void save_run_values(rt::Map& record) {
  for_each_run_value(
      [&record](const char* name, const auto& variable) { record[name] = stored(variable); });
}

void map_stat_reset(rt::Map& record) {
  constexpr int early_stat_count = 50;
  stats_to_map(Stats{}, record);
  // Slots from stat_count to 49 have no stat behind them, yet get a 0 so that all fifty are
  // present.
  for (int slot = stat_count; slot < early_stat_count; ++slot) record[slot] = 0;
}

}  // namespace mv
