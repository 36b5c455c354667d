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

  void on_step() override;
  void on_animation_end() override;
  void on_draw() override;

 private:
  enum class Stage { walking, reaping, fading };

  void walk();
  void fade();

  Stage stage_ = Stage::walking;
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
