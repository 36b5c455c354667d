/*
 * Takes a bomb from its fuse to its blast and clears what it touches. Both kinds end their wait in
 * explode, which turns the same instance into the blast instead of spawning another. From then on
 * it hurts creatures, is not drawn, and is destroyed when its animation ends.
 */
#include "actors/weapons/bombs.h"

#include "actors/creatures/entity.h"
#include "core/sound.h"
#include "effects/particles.h"
#include "runtime/collision/collisions.h"
#include "runtime/host/host.h"

namespace mv {
namespace {

constexpr double bomb_damage = 50;
constexpr double frames_per_tick = 0.5;

constexpr double fall_gravity = 0.1;
constexpr double first_scale = 3;
constexpr double airborne_scale = 1.6;
constexpr double falling_depth = -1050;

}  // namespace

void Bomb::on_create() {
  damage = bomb_damage;
  image_speed = frames_per_tick;
}

void Bomb::on_collisions() {
  if (exploding_) {
    for (entity& victim : rt::touching<entity>(*this)) Deal_Damage(*this, victim);
  }
  for (const rt::ObjectId kind : {Obj::rubble, Obj::breakable_basic, Obj::door}) {
    for (rt::Instance& wrecked : rt::touching(*this, kind)) wrecked.destroy();
  }
}

void Bomb::on_animation_end() {
  // The animation also ends while the fuse burns, and that must not remove the bomb.
  if (exploding_) destroy();
}

void Bomb::on_draw() {
  if (!exploding_) draw_self();
}

void Bomb::become_blast() {
  exploding_ = true;
  sprite_index = Spr::pixel16_spr;
  // Starts the animation afresh, so the blast gets its full run.
  image_index = 0;
}

void Bomb::explode() {
  become_blast();
  Saudio_play_sound_at(Snd::explosion_snd, position());
  Pburst(psys_above, position(), Fx::explosion_fire, rt::rng().whole(8, 13));
  rt::host().play_haptic(explosion_haptic);
}

fall_bomb& fall_bomb::blast_at(Vec2 at, double damage) {
  auto& blast = rt::spawn<fall_bomb>(at);
  // Spawning has already run on_create, so its falling values are overwritten here. With the
  // ground at its own height the bomb counts as landed in on_step, and the idle fuse keeps it from
  // exploding a second time.
  blast.become_blast();
  blast.damage = damage;
  blast.ground = at.y;
  blast.gravity = 0;
  blast.image_scale = {1, 1};
  blast.Dalarm[fuse_alarm] = DeltaAlarms::idle;
  return blast;
}

void fall_bomb::on_create() {
  Bomb::on_create();
  ground = y + cell_size;
  image_scale = {first_scale, first_scale};
  gravity = fall_gravity;
  depth = falling_depth;
  Dalarm[fuse_alarm] = fuse;
}

void fall_bomb::on_step() {
  image_speed = frames_per_tick * time_factor();
  Delta_Alarm_Step_Basic(*this, Dalarm, fuse_alarm);

  const bool landed = y >= ground;
  if (landed) {
    y = ground;
    speed = 0;
  }
  gravity = landed ? 0 : fall_gravity * time_factor();
  // The picture shrinks as the bomb nears the ground. With the ground at 160 and y at 128 the
  // scale is 1.25 * 1.6 = 2; just above the ground it is about 1.6, and on landing 1.
  const double scale = landed ? 1 : ground / y * airborne_scale;
  image_scale = {scale, scale};
}

void ground_bomb::on_create() {
  Bomb::on_create();
  alarm[fuse_alarm] = fuse;
}

}  // namespace mv
