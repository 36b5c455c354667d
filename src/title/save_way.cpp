#include "title/save_way.h"

#include "core/game.h"
#include "core/text/strings.h"
#include "runtime/data/text_form.h"
#include "title/save_names.h"
#include "title/save_salvage.h"

namespace mv {
namespace {

using namespace save_news;

constexpr auto unreadable_base = "GAMESAVE_unreadable";
constexpr auto unreadable_pattern = "GAMESAVE_unreadable*.dat";

SaveWay& save_way() { return run_state<SaveWay>(); }

const char* name_of(SaveCopy copy) {
  return copy == SaveCopy::save_file ? save_file_name : backup_file_name;
}
std::optional<std::string>& in_the_way(SaveCopy copy) {
  return copy == SaveCopy::save_file ? save_way().in_the_way : save_way().backup_in_the_way;
}

/// Whether the name leads to where a save of ours may be written. A link to anything else leads to
/// the player's own: the game leaves it as it is, and says so.
bool leads_to_a_save(const char* name, SaveNews& news) {
  const rt::FileWrite check = rt::check_write(name);
  if (check.status != rt::FileWrite::Status::unfit || !check.through_link) return true;
  news.push_back(LeftAlone{name, check.in_the_way});
  return false;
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
  return save_way().in_the_way == bytes || save_way().backup_in_the_way == bytes ||
         kept_copy(bytes);
}

rt::FileWrite keep_both_aside(SaveNews& news) {
  rt::FileWrite cleared = keep_aside(SaveCopy::save_file, news);
  if (cleared) cleared = keep_aside(SaveCopy::backup, news);
  return cleared;
}

/// Whether the backup may be written over. One that may not be read is left as it is, as the save
/// would be; one that fails its check is kept, as the save is; what is no file at all is moved out
/// of the way, or no save could ever be made.
bool clear_the_backup(SaveNews& news) {
  const rt::FileRead backup = rt::read_file_or_reason(backup_file_name);
  if (backup.status == rt::FileRead::Status::refused) {
    if (!save_way().refused) {
      news.push_back(Refused{SaveCopy::backup, backup.reason, false});
      save_way().refused = NotSaved{};
    }
    return false;
  }
  if (backup.status == rt::FileRead::Status::read && !backup.bytes.empty() &&
      !rt::decode_map_file(backup.bytes) && !known_damage(backup.bytes)) {
    news.push_back(DamagedInPlay{SaveCopy::backup});
    save_way().backup_in_the_way = backup.bytes;
    const rt::FileWrite kept = keep_aside(SaveCopy::backup, news);
    if (!kept) news.push_back(Saved{.written = kept, .name = unreadable_base});
    return static_cast<bool>(kept);
  }
  if (backup.status != rt::FileRead::Status::unfit) return true;
  const std::string free_name = file_append_name(unreadable_base, ".dat");
  if (!rt::rename_file(backup_file_name, free_name)) return true;  // the save will say it failed
  news.push_back(Unreadable{SaveCopy::backup});
  news.push_back(KeptAs{free_name});
  return true;
}

}  // namespace

SaveRead read_if_ours(const char* name, SaveNews& news) {
  if (!leads_to_a_save(name, news)) {
    // A link to nothing holds no characters: the backup stands in, though nothing is written.
    if (rt::read_file_or_reason(name, 0).status == rt::FileRead::Status::missing) return {};
    return {.stored = {.status = rt::StoredMap::Status::refused}, .link_left = true};
  }
  return {.stored = rt::load_map(name)};
}

void start_saves(SaveWay found) { save_way() = std::move(found); }

const std::optional<save_news::NotSaved>& saves_refused() { return save_way().refused; }

/// Its bytes are copied, with its mode, so that a link stays a link and the file is still there to
/// be read again if the game ends before it saves; what is not a file at all is moved.
rt::FileWrite keep_aside(SaveCopy copy, SaveNews& news) {
  std::optional<std::string>& bytes = in_the_way(copy);
  if (!bytes) return {};
  std::optional<std::string> aside = kept_copy(*bytes);
  rt::FileWrite moved;
  if (!aside) {
    const std::string free_name = file_append_name(unreadable_base, ".dat");
    moved = bytes->empty() ? rt::rename_file(name_of(copy), free_name)
                           : rt::write_new_file(free_name, *bytes, name_of(copy));
    if (moved) aside = free_name;
  }
  if (!aside) return moved;
  news.push_back(KeptAs{*aside});
  bytes.reset();
  return {};
}

std::optional<SaveBase> refresh_slots(rt::Map& GAMESAVE, SaveNews& news) {
  for (const SaveCopy copy : {SaveCopy::save_file, SaveCopy::backup}) {
    if (!leads_to_a_save(name_of(copy), news)) {
      save_way().refused = NotSaved{copy};
      return std::nullopt;
    }
  }
  rt::StoredMap on_disk = rt::load_map(save_file_name);
  switch (on_disk.status) {
    case rt::StoredMap::Status::loaded:
      take_copies(GAMESAVE, false, on_disk.map, true);
      if (!clear_the_backup(news)) return std::nullopt;
      return SaveBase{.backup = std::move(on_disk.bytes), .read = on_disk.version};
    case rt::StoredMap::Status::unreadable:
      take_copies(GAMESAVE, true, what_is_left(on_disk), false);
      if (!known_damage(on_disk.bytes)) {
        news.push_back(DamagedInPlay{SaveCopy::save_file});
        save_way().in_the_way = std::move(on_disk.bytes);
        keep_both_aside(news);
      }
      break;
    case rt::StoredMap::Status::refused:
      if (!save_way().refused) {
        news.push_back(Refused{SaveCopy::save_file, on_disk.reason, false});
        save_way().refused = NotSaved{};
      }
      return std::nullopt;
    case rt::StoredMap::Status::missing: break;
  }
  if (!clear_the_backup(news)) return std::nullopt;
  return SaveBase{.backup = rt::encode_map_file(GAMESAVE), .read = on_disk.version};
}

Saved write_save_file(const rt::Map& GAMESAVE, const SaveBase& base, SaveNews& news) {
  Saved saved{.written = keep_both_aside(news), .name = unreadable_base};
  if (saved.written) {
    saved.name = backup_file_name;
    saved.written = rt::write_file(backup_file_name, base.backup);
  }
  if (saved.written) {
    saved.name = save_file_name;
    saved.written = rt::save_map(GAMESAVE, save_file_name, base.read);
  }
  return saved;
}

}  // namespace mv
