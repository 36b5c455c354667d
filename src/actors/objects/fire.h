#pragma once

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

}  // namespace mv
