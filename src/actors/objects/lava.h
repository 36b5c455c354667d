#pragma once

#include "core/basics.h"
#include "core/objects.h"
#include "runtime/world/instance.h"

namespace mv {

/// Fills a room box with lava whose pattern stays fixed to the floor.
void draw_lava(const Rect& area, double alpha = 1);

/// A cell of the floor that sets creatures alight.
class lava : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::lava;

  void on_create() override;
  void on_step() override;
};

/// Glowing coals, which do the same.
class embers : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::embers;

  void on_create() override;
  void on_step() override;
};

/// A blob that a lava creature leaves behind. It slides a little way, then cools and shrinks.
class lava_spatter : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::lava_spatter;

  void on_create() override;
  void on_alarm(int /*slot*/) override { dead = true; }
  void on_step() override;
  void on_collisions() override;
  void on_draw() override { draw_lava(Rect::around(position(), {size, size}), fade); }

 private:
  double size = 0;  ///< half its side
  double fade = 1;
  bool dead = false;
};

}  // namespace mv
