/*
 * Runs arrows from their first frame to their end. Each step sets the speed and looks ahead for a
 * wall, and the collision pass tests for swings and creatures. `broken` tells on_destroy how the
 * arrow ended, so it is set before destroy is called. An arrow of the player's side that meets a
 * wall is replaced by an arrow_shake, which leaves an item when its animation ends.
 */
#include "actors/weapons/arrows.h"

#include "actors/creatures/entity.h"
#include "actors/objects/floor_items.h"
#include "core/chance.h"
#include "core/floor_flow.h"
#include "core/sound.h"
#include "core/text/strings.h"
#include "effects/particles.h"
#include "effects/popper.h"
#include "runtime/collision/collisions.h"

namespace mv {
namespace {

constexpr double arrow_knockback = 0.7;
constexpr double depth_behind_archer = 10;
constexpr double quiver_frames_per_tick = 0.4;
constexpr Vec2 over_head{0, -8};

}  // namespace

void arrow_basic::on_create() {
  knockback = arrow_knockback;
  depth = -y + depth_behind_archer;
  image_speed = 0;
  Saudio_play_sound_at(Snd::arrow_flight_snd, position());
}

void arrow_basic::on_destroy() {
  if (!broken) return;
  Pburst(psys_above, position(), Fx::arrow_front);
  Pburst(psys_above, position(), Fx::arrow_back);
  Saudio_play_sound_at(Snd::arrow_break_snd, position());
}

void arrow_basic::on_step() {
  // Set before the wall test, which looks along this tick's velocity. At a base speed of 4 and a
  // time factor of 2 that line is 8 pixels long, so a thin wall is not skipped.
  speed = base_speed * time_factor();
  if (risk(2)) leave_trail(arrow_particle);
  if (rt::hits(rt::Line{position(), position() + velocity()}, Obj::back_controller)) strike_wall();
}

void arrow_basic::on_collisions() {
  striker_basic::on_collisions();
  if (rt::place_meeting(*this, position(), Obj::melee_weapon_basic)) {
    broken = true;
    return destroy();
  }
  for (entity& victim : rt::touching<entity>(*this)) on_touch(victim);
}

// When Deal_Damage gives false, the arrow flies on.
void arrow_basic::on_touch(entity& victim) {
  if (Deal_Damage(*this, victim)) destroy();
}

void arrow_basic::strike_wall() {
  broken = faction != Factions::player;
  if (!broken) {
    // Just short of the wall, where the player can reach it; the tip is in already.
    auto& stuck = rt::spawn<arrow_shake>(position());
    stuck.sprite_index = sprite_index;
    stuck.image_angle = image_angle;
    stuck.depth = -y;
  }
  destroy();
}

// The base version is not called, so this arrow ends in wisps whether or not it broke.
void death_arrow_arrow::on_destroy() {
  if (flow().tearing_down) return;
  Pburst(psys_above, position(), Fx::madness_wisp, rt::rng().whole(3, 5));
}

void death_arrow_arrow::on_touch(entity& victim) {
  if (!victim.is_player()) return;
  character().sanity -= sanity_damage;
  pop(victim.position() + over_head, parse(number_text(sanity_damage)), PopStyle::sanity_loss);
  destroy();
}

void arrow_shake::on_step() { image_speed = quiver_frames_per_tick * time_factor(); }

void arrow_shake::on_animation_end() {
  dropped_item& spent = item_drop(sprite_index, position());
  spent.sprite_index = Spr::arrow_dropped_spr;
  spent.image_angle = image_angle;
  spent.slidey = false;
  destroy();
}

}  // namespace mv
