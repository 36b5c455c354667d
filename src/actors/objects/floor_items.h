#pragma once

#include "core/basics.h"
#include "core/objects.h"
#include "items/item_key.h"
#include "runtime/world/instance.h"

namespace mv {

/// Something lying on the floor for the player to collect: see `player::gather`.
class item_basic : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::item_basic;

  ItemKey item_index;
  bool pickup = false;        ///< it may be collected
  bool slidey = true;         ///< other items push it aside
  double anchored_speed = 0;  ///< pixels a tick
};

class dropped_item : public item_basic {
 public:
  static constexpr rt::ObjectId object = Obj::dropped_item;

  int count = 1;
};

/// Eaten where it lies. Its sprite is its item key.
class food_class : public item_basic {
 public:
  static constexpr rt::ObjectId object = Obj::food_class;

  double heal = 1;  ///< in tens of health
};

/// Lays one unit on the floor, showing the item's sprite.
dropped_item& item_drop(ItemKey key, Vec2 at);

}  // namespace mv
