#pragma once

#include "core/basics.h"
#include "core/objects.h"
#include "core/timing.h"
#include "items/item_key.h"
#include "runtime/world/instance.h"

namespace mv {

struct ItemStack;

/// Something lying on the floor until the player collects it: see `player::gather`.
class item_basic : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::item_basic;

  void on_step() override;
  void on_collisions() override;

  ItemKey item_index;
  bool pickup = false;        ///< it may be collected
  bool slidey = true;         ///< other items push it aside
  double anchored_speed = 0;  ///< pixels a tick

 private:
  void give_way_to(const item_basic& other);
  void stop_at_wall();

  double base_friction = 0;  ///< the share of its speed lost each tick
};

class dropped_item : public item_basic {
 public:
  static constexpr rt::ObjectId object = Obj::dropped_item;

  void on_create() override;
  void on_user_event(int number) override;
  void on_step() override;
  void on_draw() override;

  int count = 1;
  bool dropped = false;  ///< it waits for the player to step off it

 private:
  enum Alarm : int { pickup_delay = 1 };

  DeltaAlarms Dalarm = Delta_Alarm_Init();
  int spin_dir = 1;  ///< 1 or -1
};

/// Eaten where it lies. Its sprite is its item key.
class food_class : public item_basic {
 public:
  static constexpr rt::ObjectId object = Obj::food_class;

  void on_create() override;

  double heal = 1;  ///< in tens of health
};

/// Breakfast, which steams.
class hot_food_class : public food_class {
 public:
  static constexpr rt::ObjectId object = Obj::hot_food_class;

  void on_step() override;
};

class cooked_food_class : public food_class {
 public:
  static constexpr rt::ObjectId object = Obj::cooked_food_class;
};

/// Lays one unit on the floor, showing the item's sprite.
dropped_item& item_drop(ItemKey key, Vec2 at);
/// The same with a new unique copy of a definition.
dropped_item& item_spawn(Vec2 at, ItemKey definition);
/// Leaves a stack where the player stands. It stays put, and is not picked up until they come back.
void set_down(const ItemStack& stack, Vec2 at);
/// Lays out a food to be eaten on the spot.
food_class& serve_food(ItemKey key, Vec2 at);

}  // namespace mv
