#pragma once

#include "core/game.h"
#include "core/progress.h"
#include "core/timing.h"

namespace mv {

/// The floor controller's delta alarms, in real ticks but for `offscreen_turn`.
namespace ControllerAlarm {
enum : int {
  cull = 0,
  death = 1,
  settle = 4,
  allow_click = 5,
  start_loading = 7,
  fade_gold = 9,
  restart_tutorial = 10,
  resume_minimap = 11,
  offscreen_turn = 12,
  regain_focus = 13,
};
}  // namespace ControllerAlarm

/// Whether the floor is loading, running or held, and why.
struct FloorFlow {
  static constexpr double picture_taken = -1;

  bool show_loading = true;
  bool Paused = true;              ///< until loading ends
  bool inventory_enabled = false;  ///< only `open_inventory` may change it
  bool Pause = false;              ///< the inventory is serving as the pause screen
  bool time_halt = false;          ///< the player has died, and game time runs down
  bool focused = true;             ///< false while the system has the game in the background
  bool tearing_down = false;       ///< destroy events must have no effect on play
  bool refresh = false;            ///< the next draw makes every surface again

  double save_pic = 0;          ///< game ticks toward the slot picture, or `picture_taken`
  bool meta_pic_saved = false;  ///< the camera waits for it

  DeltaAlarms Dalarm = Delta_Alarm_Init_Ext();
};
inline FloorFlow& flow() { return floor_state<FloorFlow>(); }

/// The ways off a floor. The game's top layer supplies them.
class FloorChanger {
 public:
  virtual ~FloorChanger() = default;
  /// Stores the floor, saves, and builds the next one. The floor's instances go at once.
  virtual void Transition_Player(Exit exit) = 0;
  /// Builds the floor again from the character as last stored.
  virtual void restart_room() = 0;
  /// Tears the title down and enters the dungeon with the chosen character.
  virtual void enter_dungeon() = 0;
};
inline FloorChanger& floor_changer() { return supplied<FloorChanger>(); }

}  // namespace mv
