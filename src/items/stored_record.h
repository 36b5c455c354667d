#pragma once

#include <cstddef>

#include "items/item_record.h"
#include "runtime/data/value.h"

namespace mv {

/// A record as it is saved: fields under their names, left out where they hold the default, and
/// bonuses under their stats' numbers. "Worn" is a sprite's name or a tint's negative.
rt::Map record_to_map(const item_record& record);
/// Takes untrusted input: a field of the wrong kind or out of range keeps its default.
item_record record_from_map(const rt::Map& map);

/// In bytes. A stored record or scroll look with a longer text is refused: the game's own tooltips,
/// names and descriptions are a line or two, and with no text longer a record or a scroll schedule
/// always packs again, whatever play changes in it.
inline constexpr std::size_t longest_item_text = 4096;
bool holds_storable_texts(const item_record& record);

/// The default of a stored field, as older saves took it: 0 for a bonus, and its own name for a
/// field that had none.
rt::Value get_item_failsafe(const rt::Value& field);

}  // namespace mv
