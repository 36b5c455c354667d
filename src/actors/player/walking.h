#pragma once

namespace mv {

class player;

/// One step of walking, by keys, touch or gamepad as the system has it; the camera follows.
void player_movement(player& self);

}  // namespace mv
