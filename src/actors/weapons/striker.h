#pragma once

#include "actors/creatures/damage_carrier.h"
#include "core/objects.h"
#include "effects/particle_types.h"
#include "runtime/world/instance.h"

namespace mv {

/// A swing, an arrow, a boomerang or a bolt. It cuts grass itself; props, coins, traps and vermin
/// look for its touch.
class striker_basic : public rt::Instance, public damage_carrier {
 public:
  static constexpr rt::ObjectId object = Obj::striker_basic;

  void on_collisions() override;

 protected:
  /// Particles where it is, unless time stands still and they would only pile up.
  void leave_trail(Fx type, int count = 1) const;
};

/// A striker that an enemy's swing parries.
class clashing_weapon_basic : public striker_basic {
 public:
  static constexpr rt::ObjectId object = Obj::clashing_weapon_basic;
};

}  // namespace mv
