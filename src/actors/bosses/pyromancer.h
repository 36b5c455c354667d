#pragma once

// A fire mage and his arena. He burns and flinches, but does not fight.

#include "actors/objects/breakables.h"

namespace mv {

class pyromancer_controller : public activate_basic {
 public:
  static constexpr rt::ObjectId object = Obj::pyromancer_controller;

  void on_create() override;
};

/// Lava that breathes along the top and the right side of the arena, in the room's corner.
class pyromancer_lava_floor : public activate_basic {
 public:
  static constexpr rt::ObjectId object = Obj::pyromancer_lava_floor;

  void on_create() override;
  void on_step() override;
  void on_draw() override;

  double pour = 0;  ///< pixels added to the lava's width

 private:
  double pulse = 0;  ///< likewise
  double cycle = 0;  ///< the breath's phase, in radians
};

class Pyromancer : public breakable_basic {
 public:
  static constexpr rt::ObjectId object = Obj::Pyromancer;

  void on_create() override;
  void on_alarm(int slot) override;
  void on_collisions() override;
  void on_animation_end() override;
};

}  // namespace mv
