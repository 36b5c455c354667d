#pragma once

// Reading a save file that fails its check: what is left of it, slot by slot, how far each file's
// copy of a character can be trusted, and which copy the game takes.

#include <optional>
#include <vector>

#include "runtime/data/value.h"
#include "runtime/files.h"

namespace mv {

/// How far a file's copy of a slot can be trusted. Where the file as a whole passes its check,
/// each copy does; else a copy needs a checksum of its own, and one that has none is worth more
/// where it still reads as a record than where it is only what is left of one.
enum class Trust { none, damaged, unchecked, checked };
Trust trust(const rt::Map* top, bool whole, int slot);

/// What is left of the settings, the points and the characters in a file that failed its check:
/// what reads in place, and each character that reads whole anywhere in it, else what is left of
/// its text. Where a character's text is lost, the checksum it had is kept, to tell whether another
/// file holds the same. Nothing when nothing can be read at all.
std::optional<rt::Map> what_is_left(const rt::StoredMap& damaged);

bool holds_characters(const rt::Map& top);
/// Whether what is left of a file shows that the slot held a character: by its text, or by the
/// checksum that it had.
bool shows_character(const std::optional<rt::Map>& left, int slot);

/// Takes each character that `other` holds at least as good a copy of as `top` does. Gives the
/// slots whose copies in `top` are kept.
std::vector<int> take_copies(rt::Map& top, bool top_whole, const std::optional<rt::Map>& other,
                             bool other_whole);

}  // namespace mv
