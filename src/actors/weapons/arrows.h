#pragma once

#include "actors/weapons/striker.h"

namespace mv {

/// Flies straight until it meets a wall, a swing or a creature that it may hurt.
class arrow_basic : public striker_basic {
 public:
  static constexpr rt::ObjectId object = Obj::arrow_basic;

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_collisions() override;

  void aim(double toward) { direction = image_angle = mdir = toward; }

  double base_speed = 4;  ///< pixels a tick

 protected:
  virtual void on_touch(entity& victim);

  Fx arrow_particle = Fx::earth_chip;

 private:
  void strike_wall();

  bool broken = false;
};

class arrow : public arrow_basic {
 public:
  static constexpr rt::ObjectId object = Obj::arrow;
};

/// Wounds the player's mind, and nothing else.
class death_arrow_arrow : public arrow_basic {
 public:
  static constexpr rt::ObjectId object = Obj::death_arrow_arrow;
  static constexpr double sanity_damage = 2.5;

  death_arrow_arrow() { arrow_particle = Fx::madness_wisp; }
  void on_destroy() override;

 protected:
  void on_touch(entity& victim) override;
};

/// An arrow quivering in a wall. When it is still it can be picked up.
class arrow_shake : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::arrow_shake;

  void on_step() override;
  void on_animation_end() override;
};

}  // namespace mv
