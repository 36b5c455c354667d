#pragma once

#include <optional>

#include "app/debug/particle_tester.h"
#include "app/floor_loader.h"
#include "render/controller_basic.h"

namespace mv {

/// Runs one floor: loads it, drives its time and its drawing passes, and owns its state.
class controller : public controller_basic {
 public:
  static constexpr rt::ObjectId object = Obj::controller;

  void on_create() override;
  void on_game_end() override;
  /// One of `ControllerAlarm` has run out.
  void on_user_event(int number) override;

  void on_begin_step() override;
  void on_input() override;
  void on_step() override;
  void on_end_step() override;
  void on_draw() override;
  void on_draw_end() override;
  void on_draw_gui() override;
  void on_draw_gui_end() override;

 private:
  void count_alarms_down();
  /// Leaves every fifth frame undrawn while the game cannot keep up.
  void Frame_Skip();

  std::optional<FloorLoader> loader_;  ///< until the floor has loaded
  bool start_room_loading = false;
  long frame_skip = 0;
  ParticleTester particle_tester_;
};

}  // namespace mv
