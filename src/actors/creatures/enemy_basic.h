#pragma once

#include "actors/creatures/entity.h"
#include "items/treasure.h"

namespace mv {

/// A hostile creature: its death is worth loot, experience and a place in the floor's edit log.
class enemy_basic : public entity {
 public:
  static constexpr rt::ObjectId object = Obj::enemy_basic;

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_hurt(const damage_carrier& carrier, double lost) override;

  bool nopoints = true;  ///< it has had nothing to do with the player, so its death won't count
  Carry carry;

 protected:
  /// Gives it something to carry; gold goes into its purse as well.
  void pocket_treasure();

 private:
  void die_in_view();
};

}  // namespace mv
