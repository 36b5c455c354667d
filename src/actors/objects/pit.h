#pragma once

#include "core/objects.h"
#include "runtime/world/instance.h"

namespace mv {

class entity;

class pit : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::pit;

  /// A creature calls this on every step that it touches the pit.
  void swallow(entity& victim);
};

}  // namespace mv
