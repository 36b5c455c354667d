#pragma once

// Weapons that are little more than a picture or a set of carrier fields.

#include "actors/creatures/damage_carrier.h"
#include "core/objects.h"

namespace mv {

/// A lash that cracks once along `direction`.
class whip_basic : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::whip_basic;

  void on_create() override {
    image_speed = 0.5;
    depth = -y;
  }
  void on_end_step() override { image_angle = direction; }
  void on_animation_end() override { destroy(); }
};

class whip : public whip_basic, public damage_carrier {
 public:
  static constexpr rt::ObjectId object = Obj::whip;

  whip() {
    damage = 30;
    faction = Factions::neutral_carrier;
    M = Owner::nobody();
  }
};

class trap_weapon_basic : public rt::Instance, public damage_carrier {
 public:
  static constexpr rt::ObjectId object = Obj::trap_weapon_basic;

  trap_weapon_basic() {
    damage = 0;
    faction = Factions::neutral_carrier;
    M = Owner::nobody();
  }
};

}  // namespace mv
