/*
 * Runs the props that sway when struck and break when they sway too far. A collision adds sway and
 * may set `shaked`; from then on each step calls fall_apart, which a kind overrides to open, spill
 * or burst before it destroys itself. Destruction then writes the loss to the floor's edit log,
 * unless the floor is being torn down.
 */
#include "actors/objects/breakables.h"

#include <cmath>

#include "actors/inventory/loot.h"
#include "actors/objects/explosion.h"
#include "actors/weapons/bombs.h"
#include "core/chance.h"
#include "core/floor_flow.h"
#include "core/numbers.h"
#include "core/sound.h"
#include "effects/depths.h"
#include "effects/particles.h"
#include "floorgen/edit_log.h"
#include "runtime/collision/collisions.h"
#include "runtime/host/host.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

constexpr double barrel_maxshake = 15;  // one strike is enough

void throw_debris(Vec2 at, Vec2 reach, Fx debris) {
  Pburst(psys_above, Rect::around(at, reach), debris, rt::rng().whole(3, 5));
}

/// The inventory and the player's death have a stronger claim on game time than a barrel.
bool time_is_held() { return flow().inventory_enabled || flow().time_halt || timing().frozen(); }

}  // namespace

void breakable_basic::on_create() {
  solid_basic::on_create();
  // The cell is taken before the prop moves from its corner to its centre. Later shifts leave it
  // alone, so the log still finds the right corner.
  cell = cell_at(position());
  move_by(half_cell);
  start_angle = image_angle;
  image_speed = 0;
  depth = -y;
}

void breakable_basic::on_destroy() {
  // Teardown removes sound props too and logs nothing, so log_broken_props has to run before it.
  if (!flow().tearing_down) log_if_broken();
}

void breakable_basic::log_if_broken() {
  if (!shaked || !lasting_) return;
  add_savable_edit(corner_of(cell), Layer::object, 0);
  // Clearing the flag keeps a second call, such as the one from on_destroy, from logging the prop
  // again.
  lasting_ = false;
}

void breakable_basic::on_step() {
  constexpr double damping = 0.1;  // a tick
  constexpr double at_rest = 0.01;
  xswing += (1 - rt::turn_between(start_angle, image_angle) / 180) * time_factor();
  image_angle = start_angle + std::sin(xswing) * maxsway;
  // The easing alone would never quite reach zero. The cut-off brings the prop back to exactly
  // start_angle, which red_barrel relies on when it compares its angle with 0.
  maxsway = maxsway < at_rest ? 0 : dlerp(maxsway, 0, damping, time_factor());
  if (shaked) fall_apart();
}

void breakable_basic::on_collisions() {
  for (const rt::Instance& striker : rt::touching(*this, Obj::striker_basic)) {
    // A lone striker that stays in touch for many steps counts once, because hitlast still holds
    // it.
    if (shaked || hitlast == striker) continue;
    hitlast = striker;
    take_strike();
  }
}

void breakable_basic::take_strike() {
  constexpr double sway_per_damage = 3;
  maxsway += sway_per_damage * damage;
  throw_debris(position(), half_cell / 2, ppart);
  Saudio_play_sound_at(psound, position());
  // A default strike adds 3 * 15 = 45, short of the limit of 50, so a second must land before the
  // sway dies down. A barrel's limit of 15 falls to the first.
  shaked = maxsway > maxshake;
}

void breakable_basic::shatter() {
  throw_debris(position(), half_cell, ppart);
  destroy();
}

void breakable_basic::stand_off_centre() {
  constexpr Vec2 right{4, 0}, down{0, 4};
  move_by(pick({right, -right, down, -down}));
  depth = -y;
}

void log_broken_props() {
  for (rt::Instance* instance : rt::world().all_instances()) {
    if (auto* prop = rt::as<breakable_basic>(instance)) prop->log_if_broken();
  }
}

void barrel::on_create() {
  breakable_basic::on_create();
  maxshake = barrel_maxshake;
  ppart = Fx::splinter;
}

void barricade::fall_apart() {
  rt::spawn<broken_barricade>(position());
  shatter();
}

void broken_barricade::on_create() {
  image_speed = 0.5;
  depth = Depth::underfoot;
}

void broken_barricade::on_animation_end() {
  image_index = image_number() - 1;
  image_speed = 0;
}

void tombstone::on_create() {
  breakable_basic::on_create();
  ppart = Fx::earth_chip;
  carry = grab_treasure(Treasure::common);
  // About half the time a rare find replaces the common one.
  if (risk(2)) carry = grab_treasure(Treasure::rare);
}

void tombstone::fall_apart() {
  Open_Chest(*this, carry);
  shatter();
}

void anvil::on_create() {
  breakable_basic::on_create();
  damage = 8;  // three quick strikes
  // Takes back half of the shift to the centre that the base class made.
  move_by(-half_cell / 2);
  stand_off_centre();
}

void anvil::fall_apart() {
  rt::spawn<anvil_break>(position());
  destroy();
}

void red_barrel::on_create() {
  breakable_basic::on_create();
  maxshake = barrel_maxshake;
  ppart = Fx::splinter;
}

void red_barrel::fall_apart() {
  // The base class calls this on every step once the barrel is broken, and without this check the
  // burst would start over from its first frame each time.
  if (bursting()) return;
  sprite_index = Spr::red_barrel_burst_spr;
  image_index = 0;
}

void red_barrel::on_step() {
  constexpr double fuse_ticks = 45;
  constexpr double fuse_frames = 0.5, burst_frames = 1.0 / 3;  // a tick
  constexpr double slow_motion = 2, slowing = 0.1;
  breakable_basic::on_step();
  Delta_Alarm_Step_Basic(*this, Dalarm, fuse_alarm);
  if (image_angle == 0 && !bursting()) return;

  image_speed = (bursting() ? burst_frames : fuse_frames) * time_factor();
  if (!Dalarm.armed(fuse_alarm)) Dalarm[fuse_alarm] = fuse_ticks;
  if (bursting() && !time_is_held()) {
    // The slow motion eases in by inde_time_factor, while the animation above goes by time_factor.
    timing().scale = dlerp(timing().scale, slow_motion, slowing, inde_time_factor());
  }
}

void red_barrel::on_animation_end() {
  if (bursting()) destroy();
}

void red_barrel::on_destroy() {
  // The normal time scale comes back before the teardown check, so a barrel removed in mid-burst
  // doesn't leave the game slowed.
  if (bursting() && !time_is_held()) timing().scale = ticks_per_second;
  if (flow().tearing_down) return;
  if (first) go_off();
  // A barrel set off by the user event may never have been struck hard enough to count as broken.
  // Marking it here gets it logged.
  shaked = true;
  breakable_basic::on_destroy();
}

void red_barrel::go_off() const {
  constexpr int fizzle_odds = 3;
  // One time in three there is just a sound, with no blast and no haptic.
  if (risk(fizzle_odds)) return Saudio_play_sound_at(Snd::fizzle_snd, position());
  Explosion(magnitude, cell);
  Saudio_play_sound_at(Snd::explosion_snd, position());
  rt::host().play_haptic(explosion_haptic);
}

}  // namespace mv
