#include "title/save_start.h"

#include "runtime/data/text_form.h"
#include "title/character_record.h"
#include "title/save_names.h"
#include "title/save_salvage.h"

namespace mv {
namespace {

using Status = rt::StoredMap::Status;

/// Whether the slot holds a character that can be played; one that cannot is told of on the title.
bool readable(const rt::Map& top, int slot) {
  const rt::Value& text = rt::lookup(top, slot_key(slot));
  return text.is_text() && record_from_text(text.text());
}

/// Of the slots in `kept`, whose copies come from the backup, those that the damaged file shows
/// to be older than its own, and those of which it shows nothing either way. Left out are those
/// that it holds as they are, or vouches for by its checksums.
std::pair<save_news::Behind, save_news::Behind> behind(const rt::Map& top,
                                                       const std::vector<int>& kept,
                                                       const std::optional<rt::Map>& damaged) {
  static const rt::Value nothing;
  save_news::Behind older{.certain = true}, perhaps{.certain = false};
  for (const int slot : kept) {
    if (!readable(top, slot)) continue;
    const rt::Value& text = rt::lookup(top, slot_key(slot));
    const rt::Value& theirs = damaged ? rt::lookup(*damaged, slot_key(slot)) : nothing;
    const rt::Value& check = damaged ? rt::lookup(*damaged, slot_check_key(slot)) : nothing;
    if (theirs == text || check == rt::Value(rt::checksum(text.text()))) continue;
    (theirs.is_text() || check.is_number() ? older : perhaps).slots.push_back(slot);
  }
  return {older, perhaps};
}

/// The slots whose characters come from a copy that neither its own checksum nor a whole file
/// vouches for.
save_news::Unchecked unchecked(const rt::Map& top, const std::optional<rt::Map>& whole) {
  save_news::Unchecked news;
  for (int slot = 1; slot <= save_slots; ++slot) {
    if (!readable(top, slot) || trust(&top, false, slot) == Trust::checked) continue;
    if (whole && rt::lookup(*whole, slot_key(slot)) == top.at(slot_key(slot))) continue;
    news.slots.push_back(slot);
  }
  return news;
}

/// Whether a backup that stands in for a missing save file may hold characters, which the player
/// is then told are all that is left. A link to what is not a save holds none of ours.
bool backup_may_hold_characters(const SaveRead& backup) {
  switch (backup.stored.status) {
    case Status::loaded: return holds_characters(backup.stored.map);
    case Status::refused: return !backup.link_left;
    case Status::unreadable: return !backup.stored.bytes.empty();  // else no file, or an empty one
    case Status::missing: return false;
  }
  return true;
}

/// A file that may not be read is the player's to mend: nothing is saved over it for the run. A
/// link left unread has been told of as it was found.
void refuse(const SaveRead& refused, SaveCopy copy, SaveWay& way, SaveNews& news) {
  if (!way.refused) {
    way.refused = save_news::NotSaved{refused.link_left ? std::optional(copy) : std::nullopt};
  }
  if (!refused.link_left) news.push_back(save_news::Refused{copy, refused.stored.reason, true});
}

/// Deleted by a slip, or behind a link to a folder that is not there: the backup is all that is
/// left, and the first save would write over it.
bool is_gone(const rt::StoredMap& file, const rt::StoredMap& backup) {
  return file.status == Status::missing && backup.status != Status::missing;
}

/// What the save file's state tells, and what of it stands in the way of a save.
void note_save_file(const SaveRead& file, const SaveRead& backup, SaveWay& way, SaveNews& news) {
  if (file.stored.status == Status::refused) refuse(file, SaveCopy::save_file, way, news);
  if (file.stored.status == Status::unreadable) {
    news.push_back(save_news::Unreadable{SaveCopy::save_file});
    way.in_the_way = file.stored.bytes;
  } else if (is_gone(file.stored, backup.stored) && backup_may_hold_characters(backup)) {
    news.push_back(save_news::Missing{});
  }
}

/// A damaged backup is kept before it is written over.
void note_damaged_backup(const rt::StoredMap& backup, SaveWay& way, SaveNews& news) {
  way.backup_in_the_way = backup.bytes;
  news.push_back(save_news::Unreadable{SaveCopy::backup});
}

/// The settings and the points, without any character yet. A whole backup vouches for them;
/// without one, what is left of either file is nearer to them than the defaults.
void take_settings(rt::Map& GAMESAVE, const rt::StoredMap& backup,
                   const std::optional<rt::Map>& file_left,
                   const std::optional<rt::Map>& backup_left) {
  if (backup.status == Status::loaded) {
    GAMESAVE = backup.map;
    return;
  }
  for (const std::optional<rt::Map>* left : {&backup_left, &file_left}) {  // the newer last
    if (!*left) continue;
    for (const auto& [key, value] : **left) GAMESAVE[key] = value;
  }
  for (int slot = 1; slot <= save_slots; ++slot) {
    GAMESAVE.erase(slot_key(slot));
    GAMESAVE.erase(slot_check_key(slot));
  }
}

/// Takes each character from the best copy of it there is, and tells which of them are behind and
/// which nothing vouches for.
void take_characters(rt::Map& GAMESAVE, const rt::StoredMap& backup,
                     const std::optional<rt::Map>& file_left,
                     const std::optional<rt::Map>& backup_left, SaveNews& news) {
  const bool backup_whole = backup.status == Status::loaded;
  if (backup.status == Status::unreadable) take_copies(GAMESAVE, false, backup_left, false);
  const auto [older, perhaps] =
      behind(GAMESAVE, take_copies(GAMESAVE, backup_whole, file_left, false), file_left);
  for (const save_news::Behind& slots : {older, perhaps}) {
    if (!slots.slots.empty()) news.push_back(slots);
  }
  const save_news::Unchecked doubtful =
      unchecked(GAMESAVE, backup_whole ? std::optional(backup.map) : std::nullopt);
  if (!doubtful.slots.empty()) news.push_back(doubtful);
  // A slot whose character is lost past finding stays taken, so that no save drops it and no new
  // character takes its number; the damaged files are kept aside, and the title names it.
  for (int slot = 1; slot <= save_slots; ++slot) {
    if (!GAMESAVE.contains(slot_key(slot)) &&
        (shows_character(file_left, slot) || shows_character(backup_left, slot))) {
      GAMESAVE[slot_key(slot)] = "";
    }
  }
}

}  // namespace

SaveStart read_save(const SaveRead& file, const SaveRead& backup) {
  SaveStart start{.GAMESAVE = file.stored.map};
  note_save_file(file, backup, start.way, start.save_file);
  if (backup.stored.status == Status::refused) {  // it may hold the only good copy
    refuse(backup, SaveCopy::backup, start.way, start.backup);
  }
  const bool damaged = file.stored.status == Status::unreadable;
  const bool backup_damaged =
      backup.stored.status == Status::unreadable && !backup.stored.bytes.empty();
  if (!damaged && !is_gone(file.stored, backup.stored)) {
    if (file.stored.status == Status::loaded && backup_damaged) {
      note_damaged_backup(backup.stored, start.way, start.backup);
    }
    return start;
  }
  if (backup_damaged)
    note_damaged_backup(backup.stored, start.way, start.backup);  // else it is moved

  const std::optional<rt::Map> file_left = damaged ? what_is_left(file.stored) : std::nullopt;
  const std::optional<rt::Map> backup_left =
      backup.stored.status == Status::unreadable ? what_is_left(backup.stored) : std::nullopt;
  take_settings(start.GAMESAVE, backup.stored, file_left, backup_left);
  take_characters(start.GAMESAVE, backup.stored, file_left, backup_left, start.characters);
  return start;
}

}  // namespace mv
