#pragma once

// While a floor is played the live game is the truth, and the record lags behind.

#include <optional>
#include <string_view>

#include "core/progress.h"
#include "runtime/data/value.h"

namespace mv {

/// Takes untrusted input, and is the one check that a stored record gets. Amounts out of range are
/// brought back into it; anything else that is amiss gives nothing.
std::optional<rt::Map> record_from_text(std::string_view text);

CharacterClass class_of(const rt::Map& record);

/// Sets the live game from a template or a checked record. The player reads its own stats.
void map_load_game(rt::Map& record);
/// Takes this floor's stored edits. Later saves file the log under this floor's number, wherever
/// the character has gone by then.
void load_edit_log(const rt::Map& record);

/// Fills a record from the live game, leaving it in storable form.
void map_save_game(rt::Map& record);
/// Does nothing while there is no player.
void save_stats(rt::Map& record);
/// The values that a template and a save both take from the live game.
void save_run_values(rt::Map& record);

/// Writes the default stats into the fifty slots of the first save layout.
void map_stat_reset(rt::Map& record);

}  // namespace mv
