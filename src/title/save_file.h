#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "runtime/data/value.h"
#include "title/save_names.h"

namespace mv {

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
void Load_Settings();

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
