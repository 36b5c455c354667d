#pragma once

#include "core/basics.h"
#include "core/objects.h"
#include "core/timing.h"
#include "effects/lights.h"
#include "runtime/world/instance.h"

namespace mv {

/// Something on the floor that burns, once.
class flammable_class : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::flammable_class;
  static constexpr int burn_out_alarm = 11;

  void on_alarm(int /*slot*/) override { burnt = true; }

  /// Starts a `fire_spread` on it, unless it is burning or burnt.
  void catch_fire();

  bool burning = false;
  bool burnt = false;
};

/// A burning patch. It lights its neighbours every second, and only its particles show.
class fire_spread : public glow_basic {
 public:
  static constexpr rt::ObjectId object = Obj::fire_spread;

  /// Where there is a fire already it is gone when this returns.
  void on_create() override;
  void on_user_event(int number) override;
  void on_step() override;
  void on_collisions() override;
  void on_draw() override {}

 private:
  enum Alarm { burn_out, spread };

  DeltaAlarms Dalarm = Delta_Alarm_Init();
};

/// Sets alight whatever will burn near a room point.
void ignite(Vec2 at);
/// Whether a wall torch is on the cell or on one of the eight round it.
bool find_torch(Cell cell);

}  // namespace mv
