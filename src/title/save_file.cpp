/*
 * Keeps the save map in memory and the files on disk in step. Load_Game fills the map from the
 * save file and its backup, and the settings and points are then read out of it. Both kinds of
 * save go through save_over_disk, which refreshes the slots from disk, lets the caller fill in its
 * changes and writes the whole map. Characters are held as text under their slot keys, so a record
 * has to be parsed to be used. What happens on the way is gathered as news and told at the end.
 */
#include "title/save_file.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <vector>

#include "core/progress.h"
#include "core/settings.h"
#include "runtime/audio/audio.h"
#include "runtime/data/text_form.h"
#include "title/character_record.h"
#include "title/record_fields.h"
#include "title/save_news.h"
#include "title/save_start.h"
#include "title/save_way.h"
#include "title/storable.h"

namespace mv {
namespace {

// Leaves the variable as it was when the value is not a number or its size is above the limit.
// NAN, the fallback, fails the comparison too.
void load_number(const rt::Value& key, double& variable) {
  constexpr double largest = 1e9;
  const double number = rt::lookup(save_file().GAMESAVE, key).number_or(NAN);
  if (std::abs(number) <= largest) variable = number;
}

// Has to run after a character's text is put in its slot, since the checksums are taken from the
// texts as they stand in the map.
void store_settings() {
  rt::Map& GAMESAVE = save_file().GAMESAVE;
  for (int slot = 0; slot < setting_count; ++slot) {
    GAMESAVE[slot] = settings().SETTING[Setting{slot}];
  }
  for (int slot = 1; slot <= save_slots; ++slot) {
    const rt::Value& text = rt::lookup(GAMESAVE, slot_key(slot));
    if (text.is_text()) {
      GAMESAVE[slot_check_key(slot)] = GAMESAVE[slot_lead_check_key(slot)] =
          rt::checksum(text.text());
    } else {
      GAMESAVE.erase(slot_lead_check_key(slot));
    }
  }
}

/// The record's own slot, or else the first free one.
std::optional<int> slot_for(const rt::Map& record) {
  // All slots are searched for the record's own before a free one is considered: a record of slot
  // 4 stays there even when slot 2 is free.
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
  SaveNews news;
  const SaveRead file = read_if_ours(save_file_name, news);
  const SaveRead backup = read_if_ours(backup_file_name, news);
  SaveStart start = read_save(file, backup);
  save_file().GAMESAVE = std::move(start.GAMESAVE);
  start_saves(std::move(start.way));
  std::ranges::move(start.save_file, std::back_inserter(news));
  keep_aside(SaveCopy::save_file, news);
  std::ranges::move(start.backup, std::back_inserter(news));
  keep_aside(SaveCopy::backup, news);
  std::ranges::move(start.characters, std::back_inserter(news));
  tell(news);

  // Reads from the map in memory, so it must follow the move of the loaded map into place.
  Load_Settings();
  load_number(points_key, progress().Saldor);
}

void Load_Settings() {
  auto& SETTING = settings().SETTING;
  for (int slot = 0; slot < setting_count; ++slot) load_number(slot, SETTING[Setting{slot}]);
  // Only the gain is held to 0 to 1; a stored volume of 1.5 stays 1.5 in the settings.
  rt::audio().set_master_gain(std::clamp(SETTING[Setting::volume], 0.0, 1.0));
}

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
  // The live game is set on every call, but the check for a first save below is made only while
  // this flag is unset.
  if (run.save_read) return;
  run.save_read = true;
  rt::Value& created = run.PLAYERMAP[Field::save_created];
  if (rt::is_true(created.number_or(0))) return;
  // Marked before saving so that the stored text carries the mark; otherwise the character would
  // count as never stored when next loaded.
  created = true;
  Save_Game(run.PLAYERMAP);
}

namespace {

/// Saves what `fill` puts into the file over what is on disk now. A file that changes under the
/// save, as one brought in by another program, is read again and the save begun afresh, so that
/// its characters are kept beside the player's. Gives what came of it, where anything was written.
template <typename Fill>
std::optional<save_news::Saved> save_over_disk(rt::Map& GAMESAVE, SaveNews& news, Fill fill) {
  for (int attempt = 1;; ++attempt) {
    const std::optional<SaveBase> base = refresh_slots(GAMESAVE, news);
    // Comes after the refresh, so that it works on the slots as they are now. It runs once per
    // attempt and must bear repeating, and it runs even when nothing can be written, which keeps
    // the map in memory current.
    fill();
    if (!base) return std::nullopt;
    save_news::Saved saved = write_save_file(GAMESAVE, *base, news);
    // Only a file that changed under the save is worth another try; the last attempt returns that
    // outcome to be reported.
    if (saved.written.status != rt::FileWrite::Status::changed || attempt == save_tries) {
      return saved;
    }
  }
}

}  // namespace

void Save_Game(rt::Map& record) {
  rt::Map& GAMESAVE = save_file().GAMESAVE;
  map_save_game(record);
  SaveNews news;
  bool no_slot = false;
  const std::optional<save_news::Saved> saved = save_over_disk(GAMESAVE, news, [&] {
    // Cleared on each attempt, since the refresh may have changed which slots are free.
    no_slot = false;
    if (saves_refused()) {
      // Nothing goes into a slot: no save is made this run.
    } else if (const std::optional<int> slot = slot_for(record)) {
      // Set before the record becomes text, so that the stored copy names its own slot and a
      // further attempt finds the same one.
      record[Field::save_slot] = slot_key(*slot);
      GAMESAVE[slot_key(*slot)] = rt::to_text(record);
      progress().Save_Index = *slot;
    } else {
      no_slot = true;
    }
    // Points and settings are stored even when the character finds no slot.
    GAMESAVE[points_key] = progress().Saldor;
    store_settings();
  });
  if (saves_refused()) {
    news.push_back(*saves_refused());
  } else if (no_slot) {
    news.push_back(save_news::NoFreeSlot{});
  }
  // A character that is not on disk as it is played has no picture taken of it.
  progress().save_behind = !saved || !saved->written;
  if (saved) news.push_back(*saved);
  tell(news);
  // Left until the attempts are over, as each of them may turn the record into text again.
  map_unconvert_sprites(record);
}

// Live play is not put into any slot here; the characters are written with the texts they already
// have.
void Save_Game_Settings() {
  SaveNews news;
  const std::optional<save_news::Saved> saved =
      save_over_disk(save_file().GAMESAVE, news, [] { store_settings(); });
  if (saved) {
    news.push_back(*saved);
    progress().save_behind = !saved->written;
  } else if (saves_refused()) {
    news.push_back(*saves_refused());
  }
  tell(news);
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
  // This layout goes without the entry, whatever store_inventory has put there.
  top.erase(Field::real_items);
  for (int stat = 0; stat < player_stats; ++stat) top[fmt::format("PLAYER_STAT-{}", stat)] = 0;
  return top;
}

void map_clear_game(void (*Define_Globals)()) {
  character().playername = Character{}.playername;
  Inventory_Init();
  // Runs before the map is generated, which takes its seed from the progress, so a seed set here
  // is the one that goes in.
  Define_Globals();
  save_file().GAMESAVE = generate_savefile();
}

}  // namespace mv
