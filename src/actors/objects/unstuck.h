#pragma once

#include "runtime/world/instance.h"

namespace mv {

/// Moves an instance that overlaps a wall to the nearest free whole pixel, if there is one within a
/// cell or two.
void wall_unstuck(rt::Instance& self);

}  // namespace mv
