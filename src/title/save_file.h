#pragma once

#include <optional>
#include <string>

#include "core/game.h"
#include "runtime/data/value.h"

namespace mv {

inline constexpr auto save_file_name = "GAMESAVE.dat";
inline constexpr int save_slots = 10;  ///< numbered from 1

struct SaveFile {
  /// The settings under their numbers, the points, and the text of each slot's character record.
  rt::Map GAMESAVE;
  /// An unreadable file still has the name. Nothing is written until it has been moved.
  bool in_the_way = false;
};
inline SaveFile& save_file() { return run_state<SaveFile>(); }

/// At start-up: reads the save file, whose settings and points replace the defaults. One that
/// cannot be read is set aside, and the player is told.
void Load_Game();
void Load_Settings();

std::string slot_key(int slot);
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
