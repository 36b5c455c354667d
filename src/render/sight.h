#pragma once

#include <optional>

#include "core/basics.h"
#include "core/game.h"
#include "floorgen/rooms.h"

namespace mv {

struct Eyes {
  Cell player_fov;  ///< where sight was last scanned from
};
inline Eyes& eyes() { return floor_state<Eyes>(); }

/// The cell that stands for a room position on the maps.
Cell map_cell_of(Vec2 position);

/// The load stage that restores the explored map, and reveals the start room and the stairs up.
/// Fatal on a floor without those stairs.
void Load_Fow(const std::optional<Room>& start_room);
/// Each step: when the player has entered another cell, reveals what shows from there.
void Sight_Scan();

}  // namespace mv
