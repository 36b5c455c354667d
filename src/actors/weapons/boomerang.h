#pragma once

#include "actors/weapons/striker.h"
#include "runtime/paths/path.h"

namespace mv {

/// Flies out round corners, comes back the same way, and then seeks its thrower.
class boomerang_basic : public striker_basic {
 public:
  static constexpr rt::ObjectId object = Obj::boomerang_basic;

  void on_create() override;
  void on_destroy() override;
  /// Sets out, one frame after the thrower has aimed it.
  void on_alarm(int slot) override;
  void on_step() override;
  void on_collisions() override;

 private:
  enum class Leg { outward, back, homing };

  bool set_course(Vec2 goal);
  void glide(double toward, double share);
  void fly_out();
  void fly_back();
  void home_in(Vec2 thrower);

  Leg player_return = Leg::outward;
  rt::Path mpath;
  double progress_ = 0;  ///< the share of the path that lies behind it
};

}  // namespace mv
