/*
 * Moves a small leech that wanders or heads for prey until it touches a creature, then rides on
 * it. `on_collisions` sets `host`; from then on each step still crawls first, and `cling`
 * overwrites the position and depth, using the swaying angle that the crawl has just set. When
 * `host.get()` gives null, only the crawling is left.
 */
#include "actors/objects/grapple_bug.h"

#include "actors/creatures/entity.h"
#include "core/chance.h"
#include "core/numbers.h"
#include "effects/particles.h"
#include "effects/scene.h"
#include "runtime/collision/collisions.h"
#include "runtime/collision/movement.h"

namespace mv {

void grapple_bug::on_create() {
  constexpr double darkest = 0.25, greyness = 0.25, first_turn = 15;
  direction = rt::rng().real(360);
  wiggle = rt::rng().real(360);
  anchored_speed = rt::rng().real(0.5, 1);
  image_blend = rt::mix(rt::darkened(Col::purple, rt::rng().real(darkest)), Col::grey, greyness);
  friction = 0.015;
  Dalarm[turn_alarm] = first_turn;
}

void grapple_bug::on_user_event(int /*number*/) {
  constexpr double widest_turn = 15, longest_run = 31;
  // If the chance fails or there is no creature to head for, it veers at random from its present
  // course instead.
  const entity* prey = risk(2) ? rt::nearest_of<entity>(position()) : nullptr;
  direction = prey != nullptr ? rt::direction_to(position(), prey->position())
                              : direction + drandom(widest_turn);
  Dalarm[turn_alarm] = rt::rng().real(1, longest_run);
}

void grapple_bug::on_step() {
  crawl();
  depth = -y;
  if (entity* carrier = host.get()) cling(*carrier);
}

void grapple_bug::crawl() {
  constexpr double sway = 10, frames_per_pixel = 0.2, wiggle_per_tick = 50;
  rt::bounce(*this);
  Delta_Alarm_Step(*this, Dalarm);
  speed = anchored_speed * time_factor();
  image_angle = direction + sway * yvector(wiggle);
  image_speed = frames_per_pixel * speed;
  // At 50 degrees a tick, one full sway to both sides takes 7.2 ticks.
  wiggle = wrap360(wiggle + wiggle_per_tick * time_factor());
}

void grapple_bug::cling(entity& to) {
  constexpr double reach = 2, poison_per_step = 1.7;
  move_to(to.position() + unit_vector(image_angle) * reach);
  depth = to.depth - 1;
  // Poison heaped up while the inventory is open would strike all at once on closing it.
  if (!timing().frozen()) to.status.poisoned += poison_per_step;
}

void grapple_bug::on_collisions() {
  // Comes before the check of the host, so a strike also kills it while it clings.
  if (rt::hits(rt::Placed(*this), Obj::striker_basic)) return squash();
  if (host) return;
  host = rt::first_hit<entity>(rt::Placed(*this));
  if (host && host->is_player()) screen_effects().screen_pulse = true;
}

void grapple_bug::squash() {
  Pburst(psys_below, position(), Fx::soul_streak, rt::rng().whole(3, 5));
  Pburst(psys_above, position(), Fx::death_smoke, rt::rng().whole(3, 6));
  destroy();
}

}  // namespace mv
