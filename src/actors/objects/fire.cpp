/*
 * Spreads fire between things that burn: `ignite` lights the fuel near a point, each piece spawns
 * a `fire_spread`, and that patch calls `ignite` again every 30 ticks until it burns out at 150.
 * The `burning` and `burnt` flags stop the chain from coming back to the same fuel.
 */
#include "actors/objects/fire.h"

#include "actors/creatures/entity.h"
#include "actors/creatures/offscreen.h"
#include "core/chance.h"
#include "core/grids/level_grid.h"
#include "effects/particles.h"
#include "runtime/collision/collisions.h"

namespace mv {
namespace {

constexpr double burn_ticks = 150;
constexpr double spread_ticks = 30;

}  // namespace

void flammable_class::catch_fire() {
  if (burning || burnt) return;
  burning = true;
  rt::spawn<fire_spread>(position() + half_cell);
}

void fire_spread::on_create() {
  constexpr double same_spot = 4;
  shine_from_position();
  Dalarm[burn_out] = burn_ticks;
  Dalarm[spread] = spread_ticks;
  // A new fire within 4 pixels of another removes itself, so patches don't pile up on one spot.
  const auto* other = rt::nearest_of<fire_spread>(position(), this);
  if (other != nullptr && rt::distance(position(), other->position()) <= same_spot) destroy();
}

void fire_spread::on_step() {
  constexpr double flame_reach = 4;
  Delta_Alarm_Step(*this, Dalarm);
  // Goes by the ticks in this step, so the rate of flames follows game time and not the frame
  // rate.
  for (int tick = 0; tick < timing().TF_update; ++tick) {
    if (!risk(2)) continue;
    const Vec2 at = position() + scatter(flame_reach);
    Pburst(psys_above, at, Fx::flame_lick);
    shimmer(at);
  }
}

void fire_spread::on_user_event(int number) {
  if (number == spread) {
    ignite(position());
    Dalarm[spread] = spread_ticks;
    return;
  }
  for (flammable_class& fuel : rt::all_hits<flammable_class>(position())) {
    // The fuel marks itself burnt when this alarm rings; until then `burning` still keeps it from
    // being lit again.
    fuel.alarm[flammable_class::burn_out_alarm] = 1;
  }
  destroy();
}

void fire_spread::on_collisions() {
  for (entity& victim : rt::touching<entity>(*this)) victim.Light_Me();
}

void ignite(Vec2 at) {
  constexpr double reach = 20;  // the eight neighbouring cells, and no further
  for (flammable_class& fuel : rt::all_hits<flammable_class>(rt::Circle{at, reach})) {
    fuel.catch_fire();
  }
}

bool find_torch(Cell cell) {
  return offscreen().torch_array.find(Region::around(cell, 1), Tile::wall_torch).has_value();
}

}  // namespace mv
