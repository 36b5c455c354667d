/*
 * Runs a thrown vial from flight to spill. Steps keep its speed and spin in line with the time
 * factor, and contact with a creature of another faction or with a wall destroys it. The
 * shattering hangs on that destruction: on_destroy plays the effects, then calls the virtual
 * spill, where a derived vial applies its contents.
 */
#include "actors/weapons/vials.h"

#include "actors/creatures/entity.h"
#include "core/chance.h"
#include "core/floor_flow.h"
#include "core/sound.h"
#include "effects/particles.h"
#include "runtime/collision/collisions.h"

namespace mv {
namespace {

constexpr double spin = 25;  // degrees a tick
constexpr double shove_speed = 4;
constexpr int shove_stun = 5;

constexpr double cloud_radius = 25;
constexpr int cloud_bubbles = 30;
constexpr double longest_poison = 150;

}  // namespace

void potion_projectile_basic::on_create() { flip = risk(2); }

void potion_projectile_basic::on_destroy() {
  // A floor being torn down takes its vials silently, so they neither shatter nor spill.
  if (flow().tearing_down) return;
  // Under the creatures, as a stain on the floor is, not over whoever walks through it.
  Pburst(psys_below, position(), Fx::potion_mark);
  Saudio_play_sound_at(Snd::vial_shatter_snd, position());
  spill();
}

void potion_projectile_basic::on_step() {
  speed = anchored_speed * time_factor();
  image_angle += (flip ? -spin : spin) * time_factor();
  depth = -y - cell_size;
}

void potion_projectile_basic::on_collisions() {
  for (entity& victim : rt::touching<entity>(*this)) {
    if (victim.Estat.faction == faction) continue;
    Dmotion_set(victim, rt::direction_to(position(), victim.position()), shove_speed);
    victim.stun_for(shove_stun + rrandom(1));
    // Ends at the first victim, so one vial shoves a single creature.
    return destroy();
  }
  if (rt::place_meeting(*this, position(), Obj::back_controller)) destroy();
}

void poison_basic::spill() {
  Pburst(psys_above, Rect::around(position(), {cloud_radius, cloud_radius}), Fx::poison_bubble,
         cloud_bubbles);
  for (entity& victim : rt::instances_of<entity>()) {
    if (victim.Estat.faction == faction) continue;
    if (rt::distance(position(), victim.position()) > cloud_radius) continue;
    // Adds to poison already there: a potency of 50 draws from 50 to 150 ticks.
    victim.status.poisoned += rt::rng().real(potency, longest_poison);
    Deal_Damage(*this, victim);
  }
}

}  // namespace mv
