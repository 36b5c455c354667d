#pragma once

#include "actors/creatures/damage_carrier.h"
#include "effects/walls.h"

namespace mv {

/// A thrown vial. It shatters on a wall or on a creature of another faction.
class potion_projectile_basic : public activate_basic, public damage_carrier {
 public:
  static constexpr rt::ObjectId object = Obj::potion_projectile_basic;

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_collisions() override;

  double anchored_speed = 3;  ///< pixels a tick

 protected:
  /// What its contents do once it has shattered.
  virtual void spill() {}

 private:
  bool flip = false;  ///< it spins clockwise
};

class poison_basic : public potion_projectile_basic {
 public:
  static constexpr rt::ObjectId object = Obj::poison_basic;

 protected:
  void spill() override;

  double potency = 0;  ///< the fewest ticks of poison that it gives
};

class deadly_poison : public poison_basic {
 public:
  static constexpr rt::ObjectId object = Obj::deadly_poison;

  deadly_poison() { potency = 50; }
};

}  // namespace mv
