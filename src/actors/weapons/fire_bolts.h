#pragma once

#include "actors/weapons/bolt.h"
#include "effects/lights.h"

namespace mv {

/// A bolt that sets alight whatever will burn. It is no object type of its own.
class BurningBolt : public magic_bolt_basic {
 public:
  void on_collisions() override;

 protected:
  void burst() override;
};

class fire_bolt : public BurningBolt {
 public:
  static constexpr rt::ObjectId object = Obj::fire_bolt;

  void on_step() override;

 protected:
  void burst() override;
};

/// Flies a short way and turns into a `fire_wall`.
class fire_wall_bolt : public BurningBolt {
 public:
  static constexpr rt::ObjectId object = Obj::fire_wall_bolt;

  void on_create() override;
  void on_alarm(int slot) override;
  void on_step() override;

 protected:
  void burst() override;

 private:
  static constexpr int range_alarm = 0;
};

/// A patch of flame that scorches whoever stands in it, its caster too.
class fire_wall : public glow_basic, public damage_carrier {
 public:
  static constexpr rt::ObjectId object = Obj::fire_wall;

  void on_create() override;
  void on_alarm(int /*slot*/) override { destroy(); }
  void on_step() override;
  void on_collisions() override;
  void on_draw() override {}
};

}  // namespace mv
