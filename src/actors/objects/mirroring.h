#pragma once

// Each mirrors an instance with even odds, so that copies of one prop do not all look alike.

#include "core/chance.h"
#include "runtime/world/instance.h"

namespace mv {

inline void chance_flipx(rt::Instance& self) { self.image_scale.x *= pick({1, -1}); }
inline void chance_flipy(rt::Instance& self) { self.image_scale.y *= pick({1, -1}); }

}  // namespace mv
