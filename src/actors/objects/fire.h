#pragma once

#include "core/basics.h"
#include "core/objects.h"
#include "runtime/world/instance.h"

namespace mv {

/// Something on the floor that burns.
class flammable_class : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::flammable_class;

  /// Starts a `fire_spread` on it, unless it is burning or burnt.
  void catch_fire();
};

/// Sets alight whatever will burn near a room point.
void ignite(Vec2 at);
/// Whether a wall torch is on the cell or on one of the eight round it.
bool find_torch(Cell cell);

}  // namespace mv
