#pragma once

#include "asset_numbers.h"
#include "core/basics.h"
#include "core/objects.h"
#include "runtime/world/instance.h"

namespace mv {

/// A coin. Whichever creature touches it once it has stopped hopping pockets it: see
/// `entity::collect`.
class currency_basic : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::currency_basic;

  currency_basic() = default;

  void on_create() override;
  void on_alarm(int slot) override;
  void on_step() override;
  void on_collisions() override;
  void on_animation_end() override { sprite_index = Spr::coin_rest_spr; }

  bool settled() const { return sprite_index == Spr::coin_rest_spr; }

  double value = 0.01;  ///< in gold

 protected:
  currency_basic(double worth, Colour metal) : value(worth) { image_blend = metal; }

 private:
  double anchored_speed = 0;  ///< pixels a tick
};

class gold_coin : public currency_basic {
 public:
  static constexpr rt::ObjectId object = Obj::gold_coin;
  static constexpr double worth = 1;

  gold_coin() : currency_basic(worth, Col::yellow) {}
};

class silver_coin : public currency_basic {
 public:
  static constexpr rt::ObjectId object = Obj::silver_coin;
  static constexpr double worth = 0.5;

  silver_coin() : currency_basic(worth, Col::light_grey) {}
};

class bronze_coin : public currency_basic {
 public:
  static constexpr rt::ObjectId object = Obj::bronze_coin;
  static constexpr double worth = 0.25;

  bronze_coin() : currency_basic(worth, rt::rgb(100, 60, 15)) {}
};

/// Scatters so much gold in mixed coins, rounded up to a whole bronze one.
void drop_coins(double amount, Vec2 at);

}  // namespace mv
