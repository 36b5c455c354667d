#pragma once

#include "items/item_record.h"
#include "runtime/data/value.h"

namespace mv {

/// A record as it is saved: fields under their names, left out where they hold the default, and
/// bonuses under their stats' numbers. "Worn" is a sprite's name or a tint's negative.
rt::Map record_to_map(const item_record& record);
/// Takes untrusted input: a field of the wrong kind or out of range keeps its default.
item_record record_from_map(const rt::Map& map);

/// The default of a stored field, as older saves took it: 0 for a bonus, and its own name for a
/// field that had none.
rt::Value get_item_failsafe(const rt::Value& field);

}  // namespace mv
