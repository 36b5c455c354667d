#pragma once

// The end of a life. All of it runs in real time, since game time halts.

#include "effects/walls.h"

namespace mv {

/// The controller's event for `ControllerAlarm::death`: halts the game and calls the reaper.
void begin_death();

/// The reaper: walks up to the player, reaps, fades, and leaves the game-over screen.
class death : public activate_basic {
 public:
  static constexpr rt::ObjectId object = Obj::death;

  /// It walks up to the body, reaps from its `placement` beside it, and then fades.
  enum class Stage { walking, placement, fade };

  void on_step() override;
  void on_animation_end() override;
  void on_draw() override;

  Stage stage = Stage::walking;
  double pdir = 0;  ///< its heading toward the body
  double z = 0;     ///< its height: it is drawn that much lower

 private:
  void walk();
  void fade();
};

/// Waits for a press. The controller's GUI pass draws it, and restarts the floor when it asks.
class game_over : public activate_basic {
 public:
  static constexpr rt::ObjectId object = Obj::game_over;

  void on_step() override;
  void on_alarm(int /*slot*/) override { restart = true; }
  void on_draw() override {}

  /// For the one frame between the press and the restart.
  bool blacked_out() const { return alarm[restart_alarm] != idle; }

  bool restart = false;

 private:
  static constexpr int restart_alarm = 1;
};

}  // namespace mv
