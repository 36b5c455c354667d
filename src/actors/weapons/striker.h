#pragma once

#include "actors/creatures/damage_carrier.h"
#include "core/objects.h"
#include "runtime/world/instance.h"

namespace mv {

/// A swing, an arrow, a boomerang or a bolt. It cuts grass itself; props, coins, traps and vermin
/// look for its touch.
class striker_basic : public rt::Instance, public damage_carrier {
 public:
  static constexpr rt::ObjectId object = Obj::striker_basic;

  void on_collisions() override;
};

/// A striker that an enemy's swing parries.
class clashing_weapon_basic : public striker_basic {
 public:
  static constexpr rt::ObjectId object = Obj::clashing_weapon_basic;
};

}  // namespace mv
