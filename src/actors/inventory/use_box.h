#pragma once

#include "core/basics.h"

namespace mv {

/// Where a carried item is let go to drop, read or open it, in window pixels.
Rect use_box();

}  // namespace mv
