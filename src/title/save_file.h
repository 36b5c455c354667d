#pragma once

#include "runtime/data/value.h"

namespace mv {

/// At start-up: reads the save file, whose settings and points replace the defaults.
void Load_Game();

/// At each floor start: sets the live game and the floor's edit log from the character record, and
/// stores a character that has never been stored.
void Read_Save();

/// Brings the record up to date and stores it. On a change of floor the floor number has moved on
/// already, while the edit log is still that of the floor being left.
void Save_Game(rt::Map& record);

}  // namespace mv
