#pragma once

// Which copy of each character the game takes, at start and before each save.

#include <optional>
#include <vector>

#include "runtime/data/value.h"

namespace mv {

/// Takes each character that `other` holds at least as good a copy of as `top` does. Gives the
/// slots whose copies in `top` are kept.
std::vector<int> take_copies(rt::Map& top, bool top_whole, const std::optional<rt::Map>& other,
                             bool other_whole);

}  // namespace mv
