/*
 * Runs the burning bolts and the patch of flame that one of them leaves. A bolt first lights the
 * flammable things it touches and then hands the collision on to magic_bolt_basic; its burst()
 * throws fire particles, and fire_wall_bolt adds a fire_wall at the same spot. From then on the
 * wall needs no bolt: it harms the entities that touch it until its alarm destroys it.
 */
#include "actors/weapons/fire_bolts.h"

#include "actors/creatures/entity.h"
#include "actors/objects/fire.h"
#include "core/chance.h"
#include "core/sound.h"
#include "effects/particles.h"
#include "runtime/collision/collisions.h"

namespace mv {
namespace {

constexpr int wall_bolt_frames = 20;
constexpr int fire_wall_frames = 480;
// fire_wall::on_alarm() ignores the slot, so a second alarm set on the wall would put it out
// early.
constexpr int burn_out_alarm = 0;

}  // namespace

void BurningBolt::on_collisions() {
  for (flammable_class& fuel : rt::touching<flammable_class>(*this)) fuel.catch_fire();
  magic_bolt_basic::on_collisions();
}

void BurningBolt::burst() { Pburst(psys_above, position(), Fx::bolt_fire, rt::rng().whole(3, 6)); }

void fire_bolt::on_step() {
  const Actor* caster = M.actor();
  // An unseen caster's bolt leaves no trail that would show where it came from, while a bolt
  // without a caster still does.
  if ((!caster || caster->visible) && !timing().even_tick()) {
    leave_trail(Fx::fire_core, 2);
    shimmer(position(), Fx::heat_haze, 2);
  }
  magic_bolt_basic::on_step();
}

void fire_bolt::burst() {
  BurningBolt::burst();
  Saudio_play_sound_at(Snd::explosion_snd, position());
}

void fire_wall_bolt::on_create() {
  magic_bolt_basic::on_create();
  // These are starting values: launch_bolt() sets damage, base_speed and sound_index again from
  // the item's record after the spawn.
  damage = 15;
  base_speed = 2.5;
  sound_index = Snd::cast_fire_snd;
  alarm[range_alarm] = wall_bolt_frames;
}

void fire_wall_bolt::on_alarm(int slot) {
  if (slot == range_alarm) return destroy();
  magic_bolt_basic::on_alarm(slot);
}

void fire_wall_bolt::on_step() {
  shimmer(position(), Fx::strong_haze);
  magic_bolt_basic::on_step();
}

void fire_wall_bolt::burst() {
  BurningBolt::burst();
  rt::spawn<fire_wall>(position());
}

void fire_wall::on_create() {
  glow_basic::on_create();
  damage = 5;
  glow_x = -half_cell.x;  // it stands on its centre, not on a corner
  glow_y = -half_cell.y;
  depth = -y - cell_size;
  alarm[burn_out_alarm] = fire_wall_frames;
  ignite(position() - half_cell);
}

void fire_wall::on_step() {
  glow_basic::on_step();
  // The base step still runs in frozen time, but new flames would pile up.
  if (timing().frozen()) return;
  const Vec2 at = position() + scatter(half_cell.x);
  Pburst(psys_above, at, Fx::flame_lick);
  shimmer(at);
}

void fire_wall::on_collisions() {
  for (entity& victim : rt::touching<entity>(*this)) Deal_Damage(*this, victim);
}

}  // namespace mv
