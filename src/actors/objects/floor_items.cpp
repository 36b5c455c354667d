/*
 * Moves, draws and spawns things lying on the floor. Speed is kept per tick in `anchored_speed`
 * and turned into the per-step `speed` on each step, so code that pushes or stops an item has to
 * change the former. A dropped item can be collected once `pickup` is set, either by a short delay
 * or by the player not touching it. The functions at the end spawn an item, then fill in its key,
 * sprite and flags.
 */
#include "actors/objects/floor_items.h"

#include "actors/inventory/item_picture.h"
#include "actors/objects/unstuck.h"
#include "core/chance.h"
#include "core/numbers.h"
#include "effects/depths.h"
#include "effects/particles.h"
#include "items/inventory.h"
#include "runtime/collision/collisions.h"

namespace mv {
namespace {

constexpr double ispeed = 0.5;  // frames a tick
constexpr double spin = 15;     // degrees a tick
// Pixels a tick. Friction alone never stops an item, and a dropped one spins while it moves.
constexpr double slowest_slide = 0.02;
constexpr double ticks_to_pickup = 10;

}  // namespace

void item_basic::on_step() {
  image_speed = ispeed * time_factor();
  speed = anchored_speed * time_factor();
  // Takes a share and not a fixed amount, so the speed shrinks without reaching 0. With a friction
  // of 0.2 and a time factor of 1 it goes 0.5, 0.4, 0.32 and falls below `slowest_slide` on the
  // 15th step. `base_friction` is 0 until another item pushes this one.
  anchored_speed -= anchored_speed * base_friction * time_factor();
  if (anchored_speed < slowest_slide) anchored_speed = 0;
}

void item_basic::on_collisions() {
  if (hits(rt::Placed(*this), Obj::back_controller)) return stop_at_wall();
  if (!slidey || timing().frozen()) return;
  if (const auto* other = rt::first_hit<item_basic>(rt::Placed(*this), this)) give_way_to(*other);
}

void item_basic::give_way_to(const item_basic& other) {
  constexpr double push = 0.5;  // pixels a tick, each tick
  constexpr double jostled_friction = 0.2;
  // Two items on the very same point have no direction between them, so a random one parts them.
  const double away = position() == other.position()
                          ? rt::rng().real(360)
                          : rt::direction_to(other.position(), position());
  const Motion pushed = add_vector({direction, anchored_speed}, {away, push * time_factor()});
  direction = pushed.direction;
  anchored_speed = pushed.length;
  base_friction = jostled_friction;
}

void item_basic::stop_at_wall() {
  constexpr Vec2 dust_reach{2, 2};
  constexpr double rebound = 1.5;
  // An item that touches the wall without having moved can't be freed by backing along its path,
  // so it goes to `wall_unstuck`.
  if (position() == previous) return wall_unstuck(*this);

  Pburst(psys_below, Rect::around(position(), dust_reach), Fx::grey_dust, rt::rng().whole(2, 4));
  move_by(rt::along(direction, -rebound * time_factor()));
  speed = anchored_speed = 0;
}

void dropped_item::on_create() {
  spin_dir = pick({-1, 1});
  depth = Depth::waiting_items;
  Dalarm[pickup_delay] = ticks_to_pickup;
}

void dropped_item::on_user_event(int number) {
  // An item set down by the player ignores the delay; `on_step` releases it once the player is off
  // it.
  if (number == pickup_delay && !dropped) pickup = true;
}

void dropped_item::on_step() {
  Delta_Alarm_Step(*this, Dalarm);
  item_basic::on_step();
  if (speed > 0) image_angle += spin_dir * spin * time_factor();
  depth = pickup ? Depth::items : Depth::waiting_items;
  if (!hits(rt::Placed(*this), Obj::player)) {
    dropped = false;
    pickup = true;
  }
}

void dropped_item::on_draw() {
  if (sprite_index != item_icon(item_index)) return draw_self();  // a spent arrow, for one
  draw_item(item_index, position(),
            {.frame = image_index,
             .scale = image_scale,
             .angle = image_angle,
             .colour = image_blend,
             .alpha = image_alpha});
}

void food_class::on_create() { depth = Depth::food; }

void hot_food_class::on_step() {
  constexpr int steam_odds = 6;
  constexpr int wisps = 2;
  constexpr Rect dish{-3, -3, 3, 0};
  food_class::on_step();
  if (!timing().frozen() && timing().even_tick() && risk(steam_odds)) {
    Pburst(psys_above, dish.moved(position()), Fx::steam, wisps);
  }
}

dropped_item& item_drop(ItemKey key, Vec2 at) {
  auto& item = rt::spawn<dropped_item>(at);
  item.item_index = key;
  item.sprite_index = item_icon(key);
  return item;
}

dropped_item& item_spawn(Vec2 at, ItemKey definition) {
  return item_drop(create_item(definition), at);
}

void set_down(const ItemStack& stack, Vec2 at) {
  dropped_item& item = item_drop(stack.key, at);
  item.count = stack.count;
  item.dropped = true;
  // Makes `on_collisions` skip `give_way_to`, so other items don't push the stack from its place.
  item.slidey = false;
}

food_class& serve_food(ItemKey key, Vec2 at) {
  const item_record& record = get_item_info(key);
  // The key has to belong to a food whose record names a kind of `food_class`, since the cast
  // result is dereferenced directly.
  food_class& food = *rt::as<food_class>(&rt::spawn(record.food_class, at));
  food.item_index = key;
  food.sprite_index = item_icon(key);
  food.heal = record.heal;
  return food;
}

}  // namespace mv
