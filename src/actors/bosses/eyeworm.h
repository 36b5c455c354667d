#pragma once

#include "actors/bosses/flora_part.h"

namespace mv {

/// What the flower spits. It lunges after the player until anything strikes it.
class FD_eyeworm : public FloraPart {
 public:
  static constexpr rt::ObjectId object = Obj::FD_eyeworm;

  FD_eyeworm();
  void on_create() override;
  void on_destroy() override;
  void on_alarm(int slot) override;

  /// Sends it flying. It does not steer until it has landed.
  void launch(double heading);

 private:
  static constexpr int steer_alarm = 0;

  void act() override;
  void touch() override;

  bool in_flight_ = false;
};

class FD_eyeworm_dead : public Holdable {
 public:
  static constexpr rt::ObjectId object = Obj::FD_eyeworm_dead;

  void on_animation_end() override;

 private:
  void act() override;
};

}  // namespace mv
