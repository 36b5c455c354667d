#pragma once

#include "actors/weapons/striker.h"

namespace mv {

class back_controller;

/// A blade that sweeps an arc round `direction` in front of its wielder.
class melee_weapon_basic : public clashing_weapon_basic {
 public:
  static constexpr rt::ObjectId object = Obj::melee_weapon_basic;

  void on_create() override;
  void on_destroy() override;
  void on_alarm(int slot) override;
  void on_step() override;
  void on_collisions() override;
  void on_end_step() override;
  void on_draw() override;

  /// Points it at the start of its arc.
  void aim(double toward);
  double sweep_ticks() const { return 2 * offangle / angle_speed; }

  double offangle = -4;     ///< half the arc, in degrees
  double angle_speed = -4;  ///< degrees a tick
  double reach = 3;         ///< from the wielder to the hilt
  bool player_cap = false;  ///< its end readies the player, if it is the player's
  Colour hand_color = Col::white;
  bool true_draw = true;
  bool let_go = false;  ///< set at creation, the weapon falls to the floor instead

 private:
  void clang() const;
  void parry(const clashing_weapon_basic& other);
  void recoil_from(const back_controller& wall);
  Colour tinted_hand(const entity& wielder) const;
};

}  // namespace mv
