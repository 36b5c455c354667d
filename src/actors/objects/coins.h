#pragma once

#include "asset_numbers.h"
#include "core/objects.h"
#include "runtime/world/instance.h"

namespace mv {

/// A coin. Whichever creature touches it once it lies still pockets it: see `entity::collect`.
class currency_basic : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::currency_basic;

  bool settled() const { return sprite_index == Spr::coin_rest_spr; }

  double value = 0;  ///< in gold
};

}  // namespace mv
