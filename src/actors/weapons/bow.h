#pragma once

#include "actors/weapons/striker.h"

namespace mv {

class arrow_basic;

/// Is drawn in its owner's hands, then looses an arrow that takes its owner, side and stun.
class bow_basic : public rt::Instance, public damage_carrier {
 public:
  static constexpr rt::ObjectId object = Obj::bow_basic;

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_end_step() override;
  void on_animation_end() override;
  void on_draw() override;

  rt::ObjectId arrow_type = Obj::arrow;
  double base_damage = 10;  ///< of the arrow, which adds up to 10 more by chance
  double base_speed = 4;    ///< of the arrow, in pixels a tick

 private:
  arrow_basic& loose() const;

  bool unfinished = true;
};

class death_bow : public bow_basic {
 public:
  static constexpr rt::ObjectId object = Obj::death_bow;

  death_bow() { arrow_type = Obj::death_arrow_arrow; }
};

}  // namespace mv
