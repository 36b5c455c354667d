#pragma once

#include "core/basics.h"
#include "core/game.h"
#include "core/objects.h"
#include "core/timing.h"
#include "runtime/graphics/surface.h"
#include "runtime/world/instance.h"

namespace mv {

/// The corner of this floor's stairs up, for whatever takes the player back to them.
struct StairsUp {
  double ascend_x = 0;
  double ascend_y = 0;
};
inline StairsUp& stairs_up() { return floor_state<StairsUp>(); }

/// The stairs up. The player climbs them at a touch.
class ascend : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::ascend;

  void on_create() override;
};

/// The stairs down, and the short scene of the player walking down them.
class decend : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::decend;

  void on_create() override;
  void on_step() override;
  void on_draw() override;

  /// The player calls this on every step that it touches the stairs.
  void start_scene() { in_scene_ = true; }

 private:
  bool in_scene_ = false;
  double char_y = -4;  ///< the scene's clock
  double pxstep = 0;   ///< how far the player has walked
  double pystep = 0;
  rt::Surface surfindex;  ///< the stairwell, whose edge cuts the player off
};

/// Scenery, shown as a tile.
class ladder : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::ladder;

  void on_create() override;
};

/// Scenery. Once its alarm is armed it throws arcs at creatures.
class portal : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::portal;
  static constexpr int arc_alarm = 0;

  void on_create() override;
  void on_user_event(int number) override;
  void on_step() override;
  void on_animation_end() override;

  DeltaAlarms Dalarm = Delta_Alarm_Init();
};

}  // namespace mv
