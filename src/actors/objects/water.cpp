/*
 * Gives each pool cell the tint and opacity of its kind, then keeps its edge frame current. An
 * alarm that re-arms itself looks again at which neighbours are water, while the step only scales
 * the ripple speed to game time.
 */
#include "actors/objects/water.h"

#include <algorithm>

#include "core/basics.h"
#include "core/timing.h"
#include "runtime/collision/collisions.h"

namespace mv {
namespace {

struct PoolKind {
  rt::ObjectId object;
  Colour tint;
  double alpha = 0.85;
};

constexpr PoolKind pool_kinds[] = {
    {.object = Obj::water, .tint = Col::cyan},
    {.object = Obj::shallow_water, .tint = Col::cyan, .alpha = 0.77},
    {.object = Obj::deep_water, .tint = rt::darkened(Col::cyan, 0.5), .alpha = 0.9},
    {.object = Obj::acid, .tint = Col::lime},
    {.object = Obj::FD_juice, .tint = rt::mix(Col::purple, Col::cyan, 0.6)},
};

/// By the sides that have a pool, a bit for each `Side`.
constexpr int borders[] = {14, 10, 9, 5, 8, 13, 4, 3, 11, 6, 12, 0, 7, 1, 2, water::no_border};

}  // namespace

void water::on_create() {
  // The result is dereferenced directly, so each kind of pool that runs this needs a row in
  // pool_kinds.
  const PoolKind* kind = std::ranges::find(pool_kinds, object_index(), &PoolKind::object);
  image_blend = kind->tint;
  image_alpha = kind->alpha;
  alarm[0] = 1;
}

void water::on_alarm(int slot) {
  constexpr int refresh_frames = 15;
  border = get_border();
  image_index = rt::first_of<water>()->image_index;  // all pools ripple in step
  alarm[slot] = refresh_frames;
}

void water::on_step() {
  constexpr double base_ispeed = 1.0 / 3;
  image_speed = base_ispeed * time_factor();
}

// With no wet side the index is 0 and the frame 14; with all four it is 15, which gives no_border.
int water::get_border() const {
  int wet_sides = 0;
  for (const Side side : sides) {
    if (rt::hits<water>(position() + centre_of(cardinal_direction[side]))) {
      wet_sides |= 1 << static_cast<int>(side);
    }
  }
  return borders[wet_sides];
}

}  // namespace mv
