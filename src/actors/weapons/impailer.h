#pragma once

#include "actors/creatures/damage_carrier.h"
#include "effects/walls.h"

namespace mv {

/// A thrown sword that rises over its target, hangs there, and drops on it.
class impailer : public activate_basic, public damage_carrier {
 public:
  static constexpr rt::ObjectId object = Obj::impailer;

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_collisions() override;

  Handle<entity> target;

 private:
  enum class Stage { rising, dropping, striking, target_lost };

  void head_for(Vec2 goal, double pixels_a_step);
  void rise();
  void drop();
  void fall_to_floor();

  Stage stage = Stage::rising;
  double acc = 4;  ///< its speed while it drops
  Vec2 last_seen_;
};

}  // namespace mv
