#include "title/save_file.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <vector>

#include "core/progress.h"
#include "core/settings.h"
#include "core/text/strings.h"
#include "effects/messages.h"
#include "runtime/audio/audio.h"
#include "runtime/data/text_form.h"
#include "runtime/files.h"
#include "runtime/host/host.h"
#include "title/character_record.h"
#include "title/record_fields.h"
#include "title/storable.h"

namespace mv {
namespace {

constexpr auto points_key = "SALDOR";
constexpr Colour warning = Col::orange;
constexpr auto unreadable_base = "GAMESAVE_unreadable";
constexpr auto unreadable_pattern = "GAMESAVE_unreadable*.dat";
constexpr auto nothing_saved = "Not saved: the save cannot be read.";

void load_number(const rt::Value& key, double& variable) {
  constexpr double largest = 1e9;
  const double number = rt::lookup(save_file().GAMESAVE, key).number_or(NAN);
  if (std::abs(number) <= largest) variable = number;
}

/// How far a file's copy of a slot can be trusted. Where the file as a whole passes its check,
/// each copy does; else a copy needs a checksum of its own.
enum class Trust { none, unchecked, checked };

Trust trust(const rt::Map* top, bool whole, int slot) {
  if (top == nullptr || !top->contains(slot_key(slot))) return Trust::none;
  const rt::Value& text = top->at(slot_key(slot));
  const bool vouched = text.is_text() && rt::lookup(*top, slot_check_key(slot)) ==
                                             rt::Value(rt::checksum(text.text()));
  return whole || vouched ? Trust::checked : Trust::unchecked;
}

/// Takes each character that `other` holds at least as good a copy of as `top` does. Gives the
/// slots whose copies in `top` are kept.
std::vector<int> take_copies(rt::Map& top, bool top_whole, const std::optional<rt::Map>& other,
                             bool other_whole) {
  std::vector<int> kept;
  for (int slot = 1; slot <= save_slots; ++slot) {
    const Trust own = trust(&top, top_whole, slot);
    const Trust theirs = trust(other ? &*other : nullptr, other_whole, slot);
    if (theirs == Trust::none || theirs < own) {
      if (own != Trust::none) kept.push_back(slot);
      continue;
    }
    for (const std::string& key : {slot_key(slot), slot_check_key(slot)}) {
      if (const auto found = other->find(key); found != other->end()) {
        top[key] = found->second;
      } else {
        top.erase(key);
      }
    }
  }
  return kept;
}

bool holds_characters(const rt::Map& top) {
  for (int slot = 1; slot <= save_slots; ++slot) {
    if (top.contains(slot_key(slot))) return true;
  }
  return false;
}

/// Puts in the best copy of a slot that can be found in a damaged file: one that its own checksum
/// vouches for, else the one read in place, else one that still reads as a record. Where its text
/// is lost, the checksum it had is kept, to tell whether the backup holds the same.
void salvage_slot(rt::Map& left, std::string_view bytes, int slot) {
  if (trust(&left, false, slot) == Trust::checked) return;
  std::optional<rt::Value> record;
  for (rt::FoundEntry& found : rt::find_map_entries(bytes, slot_key(slot), slot_check_key(slot))) {
    if (!found.value.is_text()) continue;
    const rt::Value check = rt::checksum(found.value.text());
    if (found.then == check) {
      left[slot_key(slot)] = std::move(found.value);
      left[slot_check_key(slot)] = check;
      return;
    }
    if (!record && record_from_text(found.value.text())) record = std::move(found.value);
  }
  if (record && !left.contains(slot_key(slot))) left[slot_key(slot)] = std::move(*record);
  if (left.contains(slot_check_key(slot))) return;
  for (rt::FoundEntry& found : rt::find_map_entries(bytes, slot_check_key(slot))) {
    if (found.value.is_number()) {
      left[slot_check_key(slot)] = std::move(found.value);
      return;
    }
  }
}

/// What is left of the settings, the points and the characters in a file that failed its check:
/// what reads in place, and each character that reads whole anywhere in it. Nothing when nothing
/// can be read at all.
std::optional<rt::Map> what_is_left(const rt::StoredMap& damaged) {
  rt::Map left = rt::map_entries_in_place(rt::damaged_map_text(damaged.bytes));
  for (int slot = 1; slot <= save_slots; ++slot) salvage_slot(left, damaged.bytes, slot);
  if (!left.contains(points_key)) {
    // The last entry of the file: what comes before it under that name is nested in a character.
    const std::vector<rt::FoundEntry> points = rt::find_map_entries(damaged.bytes, points_key);
    const auto last =
        std::ranges::find_if(points | std::views::reverse,
                             [](const rt::FoundEntry& found) { return found.value.is_number(); });
    if (last != points.rend()) left[points_key] = last->value;
  }
  if (left.empty()) return std::nullopt;
  return left;
}

/// The slots of `kept` whose copies may be older than those in the damaged file: those that it
/// neither holds as they are nor vouches for by its checksums.
std::vector<int> behind(const rt::Map& top, std::vector<int> kept,
                        const std::optional<rt::Map>& damaged) {
  std::erase_if(kept, [&](int slot) {
    const rt::Value& text = rt::lookup(top, slot_key(slot));
    return damaged && text.is_text() &&
           (rt::lookup(*damaged, slot_key(slot)) == text ||
            rt::lookup(*damaged, slot_check_key(slot)) == rt::Value(rt::checksum(text.text())));
  });
  return kept;
}

/// "1", "1 and 3", "1 to 4, 6 and 8".
std::string slot_list(const std::vector<int>& slots) {
  std::vector<std::string> runs;
  for (std::size_t first = 0, last = 0; first < slots.size(); first = last + 1) {
    last = first;
    while (last + 1 < slots.size() && slots[last + 1] == slots[last] + 1) ++last;
    constexpr std::size_t shortest_range = 2;  // three slots or more
    if (last - first >= shortest_range) {
      runs.push_back(fmt::format("{} to {}", slots[first], slots[last]));
    } else {
      for (std::size_t at = first; at <= last; ++at) runs.push_back(fmt::format("{}", slots[at]));
    }
  }
  if (runs.size() == 1) return runs.front();
  const std::string last = runs.back();
  runs.pop_back();
  return fmt::format("{} and {}", fmt::join(runs, ", "), last);
}

void tell_behind(const std::vector<int>& slots) {
  if (slots.empty()) return;
  const bool one = slots.size() == 1;
  // The slot, since a name may be too long for the log, and the title lists them in slot order.
  pop_message(
      fmt::format("{} from the backup, one save behind: slot{} {}.",
                  one ? "One character comes" : fmt::format("{} characters come", slots.size()),
                  one ? "" : "s", slot_list(slots)),
      warning);
}

void tell_refused(std::string_view reason, std::string_view which) {
  pop_message(fmt::format("The {} cannot be read.", which), warning);
  pop_message(fmt::format("The system says: {}.", reason), warning);
}

/// A file that may not be read is the player's to mend: nothing is saved over it for the run. No
/// reason: it is a link to what is not a save, which the player has been told of.
void refuse(std::string_view reason, std::string_view which) {
  save_file().refused = true;
  if (reason.empty()) return;
  tell_refused(reason, which);
  pop_message("Nothing will be saved over it.", warning);
}

/// Whether the name leads to where a save of ours may be written. A link to anything else leads to
/// the player's own: the game leaves it as it is, and says so.
bool leads_to_a_save(const char* name) {
  const rt::FileWrite check = rt::check_write(name, rt::map_file_kind);
  if (check.status != rt::FileWrite::Status::unfit || !check.through_link) return true;
  tell_left_alone(name, check.in_the_way);
  return false;
}

/// What the game makes of a file that such a link leads to: one that it may not read.
rt::StoredMap read_if_ours(const char* name) {
  if (!leads_to_a_save(name)) {
    // A link to nothing holds no characters: the backup stands in, though nothing is written.
    if (rt::read_file_or_reason(name, 0).status == rt::FileRead::Status::missing) return {};
    return {.status = rt::StoredMap::Status::refused};
  }
  return rt::load_map(name);
}

/// A copy of these bytes that an earlier start has kept. What is no file at all has no bytes to
/// match, and an empty file kept before must not pass for it.
std::optional<std::string> kept_copy(const std::string& bytes) {
  if (bytes.empty()) return std::nullopt;
  for (const std::string& name : rt::find_files(unreadable_pattern)) {
    if (rt::read_file(name) == bytes) return name;
  }
  return std::nullopt;
}

/// Whether the damaged file is the one found at start, which the player has been told of.
bool known_damage(const std::string& bytes) {
  return save_file().in_the_way == bytes || save_file().backup_in_the_way == bytes ||
         kept_copy(bytes);
}

/// Whether the file may be written over: a damaged one is first kept under a free name. Its bytes
/// are copied, with its mode, so that a link stays a link and the file is still there to be read
/// again if the game ends before it saves; what is not a file at all is moved.
rt::FileWrite clear_the_way(std::optional<std::string>& in_the_way, const char* name,
                            std::string_view told = "It has been kept as") {
  if (!in_the_way) return {};
  std::optional<std::string> aside = kept_copy(*in_the_way);
  rt::FileWrite moved;
  if (!aside) {
    const std::string free_name = file_append_name(unreadable_base, ".dat");
    moved = in_the_way->empty() ? rt::rename_file(name, free_name)
                                : rt::write_new_file(free_name, *in_the_way, name);
    if (moved) aside = free_name;
  }
  if (!aside) return moved;
  pop_message(fmt::format("{} {}.", told, *aside), warning);
  in_the_way.reset();
  return {};
}

rt::FileWrite clear_the_way(std::string_view told = "It has been kept as") {
  rt::FileWrite cleared = clear_the_way(save_file().in_the_way, save_file_name, told);
  if (cleared) cleared = clear_the_way(save_file().backup_in_the_way, backup_file_name, told);
  return cleared;
}

/// Whether the backup may be written over. One that may not be read is left as it is, as the save
/// would be; one that fails its check is kept, as the save is; what is no file at all is moved out
/// of the way, or no save could ever be made.
bool clear_the_backup() {
  const rt::FileRead backup = rt::read_file_or_reason(backup_file_name);
  if (backup.status == rt::FileRead::Status::refused) {
    if (!save_file().refused) tell_refused(backup.reason, "backup");
    save_file().refused = true;
    return false;
  }
  if (backup.status == rt::FileRead::Status::read && !backup.bytes.empty() &&
      !rt::decode_map_file(backup.bytes) && !known_damage(backup.bytes)) {
    pop_message("The backup was damaged during play.", warning);
    save_file().backup_in_the_way = backup.bytes;
    return static_cast<bool>(clear_the_way(save_file().backup_in_the_way, backup_file_name,
                                           "Kept as"));  // short enough for the log in play
  }
  if (backup.status != rt::FileRead::Status::unfit) return true;
  const std::string free_name = file_append_name(unreadable_base, ".dat");
  if (!rt::rename_file(backup_file_name, free_name)) return true;  // the save will say it failed
  pop_message("The backup could not be read.", warning);
  pop_message(fmt::format("Kept as {}.", free_name), warning);  // short enough for the log in play
  return true;
}

/// Takes in the characters that another copy of the game may have stored since the file was read,
/// and gives what the backup is to hold: the file as it is, or failing that the save as the game
/// last knew it. Nothing, while the file may not be read.
std::optional<std::string> refresh_slots() {
  rt::Map& GAMESAVE = save_file().GAMESAVE;
  if (!leads_to_a_save(save_file_name) || !leads_to_a_save(backup_file_name)) {
    save_file().refused = true;
    return std::nullopt;
  }
  rt::StoredMap on_disk = rt::load_map(save_file_name);
  switch (on_disk.status) {
    case rt::StoredMap::Status::loaded:
      take_copies(GAMESAVE, false, on_disk.map, true);
      if (!clear_the_backup()) return std::nullopt;
      return std::move(on_disk.bytes);
    case rt::StoredMap::Status::unreadable:
      take_copies(GAMESAVE, true, what_is_left(on_disk), false);
      if (!known_damage(on_disk.bytes)) {
        pop_message("The save file was damaged during play.", warning);
        save_file().in_the_way = std::move(on_disk.bytes);
        clear_the_way("Kept as");  // short enough for the log in play
      }
      break;
    case rt::StoredMap::Status::refused:
      if (!save_file().refused) tell_refused(on_disk.reason, "save file");
      save_file().refused = true;
      return std::nullopt;
    case rt::StoredMap::Status::missing: break;
  }
  if (!clear_the_backup()) return std::nullopt;
  return rt::encode_map_file(GAMESAVE);
}

/// What the player can do about a save that failed for that reason, a line each.
std::vector<std::string> what_to_do(const rt::FileWrite& failure) {
  const std::error_code& error = failure.error;
  if (failure.status == rt::FileWrite::Status::unfit) return {"Move it out of the way."};
  if (error == std::errc::no_space_on_device || error == std::errc::file_too_large) {
    return {"Free some space on the disk."};
  }
  if (error == std::errc::read_only_file_system || error == std::errc::permission_denied ||
      error == std::errc::operation_not_permitted) {
    // In full, where the game plays in its working directory too, and on a line of its own.
    std::error_code unknown;
    const std::filesystem::path folder =
        std::filesystem::absolute(rt::storage_path(save_file_name), unknown).parent_path();
    return {"Let the game write in its folder:", folder.lexically_normal().string()};
  }
  return {"Look to the disk and the save folder."};
}

/// Tells how the save went. A failure stays in view until a save succeeds, in lines short enough
/// for the log in play.
void tell_saved(const rt::FileWrite& written, const char* name) {
  progress().save_behind = !written;
  if (written) {
    unpin_messages();
    return;
  }
  const std::string why = written.status == rt::FileWrite::Status::unfit
                              ? fmt::format("{} is {}.", name, written.reason())
                              : fmt::format("The system says: {}.", written.reason());
  rt::debug_output(fmt::format("{} could not be written: {}.", name, written.reason()));
  std::vector<MessageLog::Line> lines = {{"The game could not be saved.", warning}, {why, warning}};
  for (std::string& line : what_to_do(written)) lines.push_back({std::move(line), warning});
  lines.push_back({"It tries again at the next stairs.", warning});
  pin_messages(std::move(lines));
}

/// The backup first, so that no character is ever more than one save behind what is on disk.
void write_save_file(const std::optional<std::string>& backup) {
  if (!backup) return;  // refused, which the player has been told of
  const char* name = unreadable_base;
  rt::FileWrite written = clear_the_way();
  if (written) {
    name = backup_file_name;
    written = rt::write_file(backup_file_name, *backup, rt::map_file_kind);
  }
  if (written) {
    name = save_file_name;
    written = rt::save_map(save_file().GAMESAVE, save_file_name);
  }
  tell_saved(written, name);
}

void store_settings() {
  rt::Map& GAMESAVE = save_file().GAMESAVE;
  for (int slot = 0; slot < setting_count; ++slot) {
    GAMESAVE[slot] = settings().SETTING[Setting{slot}];
  }
  for (int slot = 1; slot <= save_slots; ++slot) {
    const rt::Value& text = rt::lookup(GAMESAVE, slot_key(slot));
    if (text.is_text()) GAMESAVE[slot_check_key(slot)] = rt::checksum(text.text());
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
  const rt::StoredMap file = read_if_ours(save_file_name);
  const rt::StoredMap backup = read_if_ours(backup_file_name);
  const std::vector<int> behind = read_save(file, backup);
  const bool beside_a_whole_save = file.status == rt::StoredMap::Status::loaded &&
                                   backup.status == rt::StoredMap::Status::unreadable;
  if (beside_a_whole_save && !backup.bytes.empty()) save_file().backup_in_the_way = backup.bytes;
  clear_the_way(save_file().in_the_way, save_file_name);
  if (save_file().backup_in_the_way) pop_message("The backup could not be read.", warning);
  clear_the_way(save_file().backup_in_the_way, backup_file_name);
  tell_behind(behind);

  Load_Settings();
  load_number(points_key, progress().Saldor);
}

std::vector<int> read_save(const rt::StoredMap& file, const rt::StoredMap& backup) {
  using Status = rt::StoredMap::Status;
  save_file() = {.GAMESAVE = file.map};
  SaveFile& save = save_file();
  if (file.status == Status::refused) refuse(file.reason, "save file");
  const bool damaged = file.status == Status::unreadable;
  // Deleted by a slip, or behind a link to a folder that is not there: the backup is all that is
  // left, and the first save would write over it.
  const bool gone = file.status == Status::missing && backup.status != Status::missing;
  if (damaged) {
    pop_message("The save file could not be read.", warning);
    save.in_the_way = file.bytes;
  } else if (gone && (backup.status != Status::loaded || holds_characters(backup.map))) {
    pop_message("The save file is missing.", warning);
  }
  if (backup.status == Status::refused) {  // it may hold the only good copy
    refuse(backup.reason, "backup");
  }
  if (!damaged && !gone) return {};

  // A whole backup vouches for the settings and the points; without one, what is left of either
  // file is nearer to them than the defaults.
  const bool backup_whole = backup.status == Status::loaded;
  const std::optional<rt::Map> file_left = damaged ? what_is_left(file) : std::nullopt;
  const std::optional<rt::Map> backup_left =
      backup.status == Status::unreadable ? what_is_left(backup) : std::nullopt;
  if (backup_whole) {
    save.GAMESAVE = backup.map;
  } else {
    for (const std::optional<rt::Map>* left : {&backup_left, &file_left}) {  // the newer last
      if (!*left) continue;
      for (const auto& [key, value] : **left) save.GAMESAVE[key] = value;
    }
    for (int slot = 1; slot <= save_slots; ++slot) {
      save.GAMESAVE.erase(slot_key(slot));
      save.GAMESAVE.erase(slot_check_key(slot));
    }
  }
  if (backup.status == Status::unreadable) {
    take_copies(save.GAMESAVE, false, backup_left, false);
    if (!backup.bytes.empty()) save.backup_in_the_way = backup.bytes;  // else it is moved
  }
  return behind(save.GAMESAVE, take_copies(save.GAMESAVE, backup_whole, file_left, false),
                file_left);
}

void Load_Settings() {
  auto& SETTING = settings().SETTING;
  for (int slot = 0; slot < setting_count; ++slot) load_number(slot, SETTING[Setting{slot}]);
  rt::audio().set_master_gain(std::clamp(SETTING[Setting::volume], 0.0, 1.0));
}

std::string slot_key(int slot) { return fmt::format("GS{}", slot); }

std::string slot_check_key(int slot) { return slot_key(slot) + " CRC"; }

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
  const std::optional<std::string> backup = refresh_slots();
  if (save_file().refused) {
    pop_message(nothing_saved, warning);
    progress().save_behind = true;
  } else if (const std::optional<int> slot = slot_for(record)) {
    record[Field::save_slot] = slot_key(*slot);
    GAMESAVE[slot_key(*slot)] = rt::to_text(record);
    progress().Save_Index = *slot;
  } else {
    pop_message("All ten save slots are taken: this character is not saved.", warning);
  }
  GAMESAVE[points_key] = progress().Saldor;
  store_settings();
  if (!save_file().refused) write_save_file(backup);
  map_unconvert_sprites(record);
}

void Save_Game_Settings() {
  const std::optional<std::string> backup = refresh_slots();
  store_settings();
  if (save_file().refused) {
    pop_message(nothing_saved, warning);
  } else {
    write_save_file(backup);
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
