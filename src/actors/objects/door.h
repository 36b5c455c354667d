#pragma once

#include "effects/walls.h"

namespace mv {

class door : public solid_basic {
 public:
  static constexpr rt::ObjectId object = Obj::door;

  /// For the GUI pass: the padlock of a locked door near the player.
  void draw_door_lock() const;
};

}  // namespace mv
