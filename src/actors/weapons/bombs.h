#pragma once

#include "actors/creatures/damage_carrier.h"
#include "effects/walls.h"

namespace mv {

inline constexpr int explosion_haptic = 82;

/// A fuse, then a blast that hurts creatures. Lit or not, it wrecks the props and doors it touches.
/// It is no object type of its own.
class Bomb : public activate_basic, public damage_carrier {
 public:
  void on_create() override;
  void on_collisions() override;
  void on_animation_end() override;
  void on_draw() override;

 protected:
  static constexpr int fuse_alarm = 0;
  static constexpr int fuse = 40;

  /// Becomes the unseen blast, which lasts one run of its animation.
  void become_blast();
  void explode();

 private:
  bool exploding_ = false;
};

/// Drops from above onto the cell below where it is made.
class fall_bomb : public Bomb {
 public:
  static constexpr rt::ObjectId object = Obj::fall_bomb;

  /// One cell of a larger explosion: a blast at once, without a fall, a bang or a flash.
  static fall_bomb& blast_at(Vec2 at, double damage);

  void on_create() override;
  void on_step() override;
  void on_user_event(int /*number*/) override { explode(); }

 private:
  DeltaAlarms Dalarm = Delta_Alarm_Init();
  double ground = 0;
};

class ground_bomb : public Bomb {
 public:
  static constexpr rt::ObjectId object = Obj::ground_bomb;

  void on_create() override;
  void on_alarm(int /*slot*/) override { explode(); }
};

}  // namespace mv
