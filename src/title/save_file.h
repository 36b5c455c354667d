#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "runtime/data/value.h"
#include "runtime/files.h"
#include "title/save_news.h"

namespace mv {

inline constexpr auto save_file_name = "GAMESAVE.dat";
/// The save file as it was before the last save, in the same form: given the save file's name, it
/// is read as one.
inline constexpr auto backup_file_name = "GAMESAVE_backup.dat";
inline constexpr int save_slots = 10;  ///< numbered from 1
inline constexpr auto points_key = "SALDOR";

struct SaveFile {
  /// The settings under their numbers, the points, and the text of each slot's character record,
  /// each with a checksum of its own.
  rt::Map GAMESAVE;
};
inline SaveFile& save_file() { return run_state<SaveFile>(); }

/// At start-up: reads the save file, whose settings and points replace the defaults. One that
/// fails its check is set aside, and its backup makes up for what it cannot vouch for, as it stands
/// in for one that is gone; one that may not be read, save or backup, is left alone. The player is
/// told each time.
void Load_Game();
/// What start-up found of each file, and where the characters come from, for the player to be told.
struct SaveStart {
  SaveNews save_file, backup, characters;
};
/// What start-up makes of the save file and of its backup, whose characters it takes only when the
/// save file is damaged or gone: a damaged file keeps each character that can be read whole from it
/// and is vouched for. Touches no file, and tells nothing.
SaveStart read_save(const rt::StoredMap& file, const rt::StoredMap& backup);
void Load_Settings();

std::string slot_key(int slot);
/// The key of the checksum of a slot's text, which vouches for it when the file as a whole fails.
std::string slot_check_key(int slot);
/// The same checksum again, under a key that the file holds ahead of every character, so that a
/// file cut short still tells which of its characters the backup holds as they were.
std::string slot_lead_check_key(int slot);
bool slot_taken(int slot);
/// Nothing for a free slot, and for one that cannot be read; that one stays taken.
std::optional<rt::Map> read_slot(int slot);

/// At each floor start: sets the live game and the floor's edit log from the character record, and
/// stores a character that has never been stored.
void Read_Save();

/// Brings the record up to date and stores it. On a change of floor the floor number has moved on
/// already, while the edit log is still that of the floor being left. Failures go to the log.
void Save_Game(rt::Map& record);
/// Writes the whole file.
void Save_Game_Settings();

/// A top map in the first save layout, which held a single character.
rt::Map generate_savefile();
/// Starts the game's globals afresh and goes back to that layout. Writes nothing.
void map_clear_game(void (*Define_Globals)());

}  // namespace mv
