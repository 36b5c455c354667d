#pragma once

#include "actors/objects/fire.h"
#include "effects/particle_types.h"

namespace mv {

/// Strikers cut it: see `striker_basic`.
class grass : public flammable_class {
 public:
  static constexpr rt::ObjectId object = Obj::grass;

  void on_create() override;
  void on_alarm(int slot) override;

  /// Leaves its stubble.
  void cut_down();

  rt::SpriteId uncut_sprite = rt::SpriteId::none;
  rt::SpriteId cut_sprite = rt::SpriteId::none;
  double base_ispeed = 0;  ///< frames a tick
  Fx particle_index = Fx::grass_clipping;
};

/// Now and then a butterfly lives in it.
class cave_grass : public grass {
 public:
  static constexpr rt::ObjectId object = Obj::cave_grass;

  void on_create() override;
};

class blood_weed : public grass {
 public:
  static constexpr rt::ObjectId object = Obj::blood_weed;

  void on_create() override;
};

/// These two turn at once into the item that they show.
class cave_shroom : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::cave_shroom;

  void on_create() override;
};

class cave_moss : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::cave_moss;

  void on_create() override;
};

/// Its speed and size pulse with each wing beat.
class butterfly : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::butterfly;

  void on_create() override;
  void on_user_event(int number) override;
  void on_step() override;

  Handle<> M;         ///< whom it is drawn to
  double mspeed = 0;  ///< the wing beat's phase, in degrees

 private:
  static constexpr int homing_alarm = 0;
  static constexpr double homing_ticks = 5;

  DeltaAlarms Dalarm = Delta_Alarm_Init();
};

}  // namespace mv
