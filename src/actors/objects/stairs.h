#pragma once

#include "core/objects.h"
#include "runtime/world/instance.h"

namespace mv {

/// The stairs down.
class decend : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::decend;

  /// The player calls this on every step that it touches the stairs.
  void start_scene();
};

}  // namespace mv
