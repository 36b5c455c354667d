#pragma once

#include "effects/walls.h"
#include "items/treasure.h"

namespace mv {

/// A prop that strikers sway and break.
class breakable_basic : public solid_basic {
 public:
  static constexpr rt::ObjectId object = Obj::breakable_basic;
};

class treasure_chest_basic : public breakable_basic {
 public:
  static constexpr rt::ObjectId object = Obj::treasure_chest_basic;

  Carry carry;  ///< thieves go for a chest with gold in it
};

}  // namespace mv
