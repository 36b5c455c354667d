#pragma once

// Whether the way is clear for a save: what lies where the game writes, what it does with it, and
// what the backup is to hold.

#include <optional>
#include <string>

#include "runtime/data/value.h"
#include "runtime/files.h"
#include "title/save_news.h"

namespace mv {

/// The save file or its backup, as the game found it under its name.
struct SaveRead {
  rt::StoredMap stored;
  /// A link to what is not a save leads to the player's own: it is left unread, as one that may
  /// not be read is, and the player has been told of it.
  bool link_left = false;
};

/// What stands in the way of the next save.
struct SaveWay {
  /// The bytes of a damaged file that still has the name. Nothing is written over it until they
  /// have been kept under another.
  std::optional<std::string> in_the_way;
  /// The same for a damaged backup that stood in for the save file, or lay beside a whole one.
  std::optional<std::string> backup_in_the_way;
  /// A save that is there but may not be read is the player's to mend: nothing is written over it
  /// while the game runs. The same where the save or its backup is a link to what is not a save.
  std::optional<save_news::NotSaved> refused;
};

/// Reads the file under that name, unless it is a link to what is not a save.
SaveRead read_if_ours(const char* name, SaveNews& news);

/// The run's saves begin with what start-up found in their way.
void start_saves(SaveWay found);
/// Why no save is made this run, if none is.
const std::optional<save_news::NotSaved>& saves_refused();

/// Keeps the damaged file under a free name, before anything is written over it. Gives how that
/// went: written where it is out of the way, or nothing was.
rt::FileWrite keep_aside(SaveCopy copy, SaveNews& news);

/// What a save is made over: what the backup is to hold, and the save file as it was read, which
/// alone the save may replace.
struct SaveBase {
  std::string backup;
  std::optional<rt::FileVersion> read;  ///< none: there was none
};

/// How many times a save begins again from a fresh read when the file changes under it.
inline constexpr int save_tries = 4;

/// Takes into `GAMESAVE` the characters that another copy of the game, or a program that brings
/// the file from elsewhere, may have stored since the file was read, and gives what the save is
/// made over: the file as it is, or failing that the save as the game last knew it. Nothing, while
/// the file may not be read.
std::optional<SaveBase> refresh_slots(rt::Map& GAMESAVE, SaveNews& news);

/// The backup first, so that no character is ever more than one save behind what is on disk. Gives
/// what came of it, and the name of the file that failed; the save file `changed` where it is no
/// longer the one read, and is left as it is.
save_news::Saved write_save_file(const rt::Map& GAMESAVE, const SaveBase& base, SaveNews& news);

}  // namespace mv
