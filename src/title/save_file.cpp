#include "title/save_file.h"

#include <fmt/core.h>

#include <cmath>

#include "core/progress.h"
#include "core/settings.h"
#include "core/text/strings.h"
#include "effects/messages.h"
#include "runtime/audio/audio.h"
#include "runtime/data/text_form.h"
#include "runtime/files.h"
#include "title/character_record.h"
#include "title/record_fields.h"
#include "title/storable.h"

namespace mv {
namespace {

constexpr auto points_key = "SALDOR";
constexpr Colour warning = Col::orange;

void load_number(const rt::Value& key, double& variable) {
  constexpr double largest = 1e9;
  const double number = rt::lookup(save_file().GAMESAVE, key).number_or(NAN);
  if (std::abs(number) <= largest) variable = number;
}

/// Whether the save file's name is free of an unreadable file.
bool clear_the_way() {
  bool& in_the_way = save_file().in_the_way;
  if (!in_the_way) return true;
  const std::string aside = file_append_name("GAMESAVE_unreadable", ".dat");
  if (rt::rename_file(save_file_name, aside)) {
    pop_message(fmt::format("It has been kept as {}.", aside), warning);
  }
  in_the_way = rt::file_exists(save_file_name);
  return !in_the_way;
}

/// Another copy of the game may have stored characters since the file was read.
void refresh_slots() {
  const rt::Map on_disk = rt::load_map(save_file_name).map;
  for (int slot = 1; slot <= save_slots; ++slot) {
    const auto stored = on_disk.find(slot_key(slot));
    if (stored != on_disk.end()) save_file().GAMESAVE[stored->first] = stored->second;
  }
}

/// The record's own slot, or else the first free one.
std::optional<int> slot_for(const rt::Map& record) {
  for (int slot = 1; slot <= save_slots; ++slot) {
    if (rt::lookup(record, Field::save_slot) == slot_key(slot)) return slot;
  }
  for (int slot = 1; slot <= save_slots; ++slot) {
    if (!slot_taken(slot)) return slot;
  }
  return std::nullopt;
}

}  // namespace

void Load_Game() {
  rt::StoredMap stored = rt::load_map(save_file_name);
  save_file() = {.GAMESAVE = std::move(stored.map),
                 .in_the_way = stored.status == rt::StoredMap::Status::unreadable};
  if (save_file().in_the_way) pop_message("The save file could not be read.", warning);
  clear_the_way();

  Load_Settings();
  load_number(points_key, progress().Saldor);
}

void Load_Settings() {
  auto& SETTING = settings().SETTING;
  for (int slot = 0; slot < setting_count; ++slot) load_number(slot, SETTING[Setting{slot}]);
  rt::audio().set_master_gain(std::clamp(SETTING[Setting::volume], 0.0, 1.0));
}

std::string slot_key(int slot) { return fmt::format("GS{}", slot); }

bool slot_taken(int slot) { return save_file().GAMESAVE.contains(slot_key(slot)); }

std::optional<rt::Map> read_slot(int slot) {
  const rt::Value& text = rt::lookup(save_file().GAMESAVE, slot_key(slot));
  std::optional<rt::Map> record = record_from_text(text.text_or(""));
  // What the record says of its slot could send it over another character.
  if (record) (*record)[Field::save_slot] = slot_key(slot);
  return record;
}

void Read_Save() {
  Progress& run = progress();
  map_load_game(run.PLAYERMAP);
  load_edit_log(run.PLAYERMAP);
  if (run.save_read) return;
  run.save_read = true;
  rt::Value& created = run.PLAYERMAP[Field::save_created];
  if (rt::is_true(created.number_or(0))) return;
  created = true;
  Save_Game(run.PLAYERMAP);
}

void Save_Game(rt::Map& record) {
  rt::Map& GAMESAVE = save_file().GAMESAVE;
  map_save_game(record);
  refresh_slots();
  if (const std::optional<int> slot = slot_for(record)) {
    record[Field::save_slot] = slot_key(*slot);
    GAMESAVE[slot_key(*slot)] = rt::to_text(record);
    progress().Save_Index = *slot;
  } else {
    pop_message("All ten save slots are taken: this character is not saved.", warning);
  }
  GAMESAVE[points_key] = progress().Saldor;
  Save_Game_Settings();
  map_unconvert_sprites(record);
}

void Save_Game_Settings() {
  rt::Map& GAMESAVE = save_file().GAMESAVE;
  for (int slot = 0; slot < setting_count; ++slot) {
    GAMESAVE[slot] = settings().SETTING[Setting{slot}];
  }
  if (!clear_the_way() || !rt::save_map(GAMESAVE, save_file_name)) {
    pop_message("The game could not be saved.", warning);
  }
}

rt::Map generate_savefile() {
  constexpr int player_stats = 100;
  const Character fresh;
  rt::Map top = {{Field::level, fresh.level}, {Field::experience, fresh.EXP},
                 {"HEARTS", fresh.hearts},    {"CHARACTOR", 0},
                 {"SANITY_DECAY", 0},         {"GOLD", 0},
                 {Field::checkpoint, 0},      {Field::seed, progress().seed},
                 {Field::player_name, ""}};
  store_inventory(top, Inventory_Make(), {});
  top.erase(Field::real_items);
  for (int stat = 0; stat < player_stats; ++stat) top[fmt::format("PLAYER_STAT-{}", stat)] = 0;
  return top;
}

void map_clear_game(void (*Define_Globals)()) {
  character().playername = Character{}.playername;
  Inventory_Init();
  Define_Globals();
  save_file().GAMESAVE = generate_savefile();
}

}  // namespace mv
