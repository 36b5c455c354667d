#pragma once

// What start-up makes of the save file and of its backup.

#include "runtime/data/value.h"
#include "title/save_news.h"
#include "title/save_way.h"

namespace mv {

/// What start-up found of each file, and where the characters come from, for the player to be told.
struct SaveStart {
  /// The settings, the points and the characters that the run starts with.
  rt::Map GAMESAVE;
  SaveWay way;
  SaveNews save_file, backup, characters;
};

/// Takes the backup's characters only when the save file is damaged or gone: a damaged file keeps
/// each character that can be read whole from it and is vouched for. Touches no file and no state
/// of the game, and tells nothing.
SaveStart read_save(const SaveRead& file, const SaveRead& backup);

}  // namespace mv
