#pragma once

// The save's files, and the keys under which the save file holds its characters.

#include <string>

namespace mv {

inline constexpr auto save_file_name = "GAMESAVE.dat";
/// The save file as it was before the last save, in the same form: given the save file's name, it
/// is read as one.
inline constexpr auto backup_file_name = "GAMESAVE_backup.dat";
inline constexpr int save_slots = 10;  ///< numbered from 1
inline constexpr auto points_key = "SALDOR";

std::string slot_key(int slot);
/// The key of the checksum of a slot's text, which vouches for it when the file as a whole fails.
std::string slot_check_key(int slot);
/// The same checksum again, under a key that the file holds ahead of every character, so that a
/// file cut short still tells which of its characters the backup holds as they were.
std::string slot_lead_check_key(int slot);

}  // namespace mv
