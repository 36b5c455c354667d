#pragma once

#include "core/floor_flow.h"

namespace mv {

/// Every floor is one run of the dungeon room, so each way onto one tears down and enters it anew.
class DungeonFloors final : public FloorChanger {
 public:
  /// Does nothing for a character who is dead or mad, who must never be stored, nor for the stairs
  /// up from the first floor.
  void Transition_Player(Exit exit) override;
  void restart_room() override;
  void enter_dungeon() override;
};

}  // namespace mv
