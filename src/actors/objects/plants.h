#pragma once

#include "actors/objects/fire.h"
#include "effects/particle_types.h"

namespace mv {

/// Strikers cut it: see `striker_basic`.
class grass : public flammable_class {
 public:
  static constexpr rt::ObjectId object = Obj::grass;

  rt::SpriteId uncut_sprite = rt::SpriteId::none;
  rt::SpriteId cut_sprite = rt::SpriteId::none;
  double base_ispeed = 0;  ///< frames a tick
  Fx particle_index = Fx::grass_clipping;
};

class butterfly : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::butterfly;

  Handle<> M;  ///< whom it is drawn to
};

}  // namespace mv
