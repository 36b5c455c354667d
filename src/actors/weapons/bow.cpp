#include "actors/weapons/bow.h"

#include "actors/creatures/figure.h"
#include "actors/weapons/arrows.h"
#include "core/floor_flow.h"
#include "core/sound.h"
#include "runtime/host/host.h"
#include "runtime/random.h"
#include "runtime/world/instances.h"

namespace mv {
namespace {

constexpr double frames_per_tick = 0.5;
constexpr double depth_before_owner = 13;
constexpr double damage_spread = 10;
constexpr int release_haptic = 21;

}  // namespace

void bow_basic::on_create() {
  depth = -y;
  M = Owner::nobody();
}

void bow_basic::on_destroy() {
  if (flow().tearing_down) return;
  if (unfinished) {
    loose();  // half drawn, so at the arrow's own speed
  } else if (Actor* owner = M.actor()) {
    owner->M.reset();
  }
}

void bow_basic::on_step() {
  depth = -y - depth_before_owner;
  image_speed = frames_per_tick * time_factor();
}

void bow_basic::on_end_step() {
  if (const Actor* owner = M.actor()) move_to(owner->position());
}

void bow_basic::on_animation_end() {
  if (M.is_player()) rt::host().play_haptic(release_haptic);
  Saudio_play_sound_at(Snd::bow_release_snd, position());
  loose().base_speed = base_speed;
  unfinished = false;
  destroy();
}

void bow_basic::on_draw() {
  constexpr double arms_length = 4;  // or it would be lost against its owner
  draw_outlined(sprite_index, position() + rt::along(image_angle, arms_length),
                {.frame = image_index, .angle = image_angle});
}

// The rest of the bow's carrier stays with the bow: an arrow has its own knockback, burns nothing,
// cuts no purse and teaches nothing of the bow that loosed it.
arrow_basic& bow_basic::loose() const {
  auto& shot = *rt::as<arrow_basic>(&rt::spawn(arrow_type, position()));
  shot.M = M;
  shot.faction = faction;
  shot.stun = stun;
  shot.aim(image_angle);
  shot.damage = base_damage + rt::rng().real(damage_spread);
  return shot;
}

}  // namespace mv
