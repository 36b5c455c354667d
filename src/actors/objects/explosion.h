#pragma once

#include "core/basics.h"

namespace mv {

/// Blasts a disk of cells that walls and closed doors shadow. Red barrels within it add their own
/// disks, and the damage adds up where those overlap.
void Explosion(int radius, Cell centre);

}  // namespace mv
