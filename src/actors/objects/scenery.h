#pragma once

// Props that only decorate, or only stand in the way.

#include "effects/walls.h"

namespace mv {

/// Fills its cell, and creatures pass before and behind it.
template <rt::ObjectId number>
class Obstacle : public solid_basic {
 public:
  static constexpr rt::ObjectId object = number;

  void on_create() override {
    solid_basic::on_create();
    // By the foot of its cell, as creatures sort by their feet: what stands behind it is hidden.
    depth = -y - cell_size;
    image_speed = 0;
  }
};
using tree = Obstacle<Obj::tree>;
using pillar = Obstacle<Obj::pillar>;
using boulder = Obstacle<Obj::boulder>;
/// Only a bomb clears it away.
using rubble = Obstacle<Obj::rubble>;

class rock : public Obstacle<Obj::rock> {
 public:
  void on_create() override;
};

/// Its candle gutters now and then.
class advent_table : public Obstacle<Obj::advent_table> {
 public:
  void on_create() override;
  void on_alarm(int slot) override;
  void on_animation_end() override { rest(); }

 private:
  void rest();
  void await_draught();
};

class rug : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::rug;

  void on_create() override;
};

/// The darkness lights it like a torch, and creatures that walk into it catch fire.
class campfire : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::campfire;

  void on_create() override;
  void on_step() override;
};

/// Straightens itself, and nothing more.
class self_destruct : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::self_destruct;

  void on_create() override;
  void on_alarm(int /*slot*/) override { image_angle = 0; }
};

}  // namespace mv
