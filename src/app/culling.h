#pragma once

#include "runtime/world/instance.h"

namespace mv {

inline constexpr double cull_interval = 15;  ///< real ticks

/// Puts to rest whatever lies well out of view and wakes what has come near, then arms the alarm
/// for the next time. Nothing is culled while the floor loads.
void cull_to_view(const rt::Instance& controller);

}  // namespace mv
