#pragma once

#include "core/objects.h"
#include "runtime/world/instance.h"

namespace mv {

/// The creature layer for creatures and the player's start, the object layer for all else.
int layer_for(rt::ObjectId object);

/// Whether a floor can be built with the object standing on that layer. Base types cannot stand
/// anywhere, nor can controllers, screens and whatever needs someone to wield or drop it.
bool can_be_placed(rt::ObjectId object, int layer);

/// Marks a doorway of a hand-made room. It means something only in a level grid.
class entry_point_basic : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::entry_point_basic;
  void on_create() override { destroy(); }
};

}  // namespace mv
