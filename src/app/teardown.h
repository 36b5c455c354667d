#pragma once

#include "runtime/world/room.h"

namespace mv {

/// Clears away the floor or the title. The caller leaves the room at once, which takes the
/// controller and the floor's state with it.
void Clean_Memory();

/// Changes rooms without a teardown, leaving drawing pixel-exact.
void choose_room(rt::RoomId room);
void next_room();

}  // namespace mv
