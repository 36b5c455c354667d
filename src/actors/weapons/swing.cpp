/*
 * Sweeps a blade round its wielder and settles what it touches on the way. on_step() turns the
 * blade, on_end_step() sets it back at the wielder's side, and on_collisions() deals damage,
 * parries, gathers items and recoils from walls. Whoever spawns a sweep must set offangle and
 * angle_speed before the first step, and offangle before aim(), which reads it. Passing the far
 * end of the arc destroys the blade.
 */
#include "actors/weapons/swing.h"

#include "actors/objects/floor_items.h"
#include "actors/player/player.h"
#include "core/chance.h"
#include "core/numbers.h"
#include "core/sound.h"
#include "effects/particles.h"
#include "effects/walls.h"
#include "runtime/collision/collisions.h"
#include "runtime/graphics/graphics.h"

namespace mv {
namespace {

constexpr int let_go_alarm = 0;
constexpr double spark_distance = 10;
constexpr double parry_push = 4;  // times the knockback
constexpr double recoil_stun = 15;
constexpr double hand_inset = 0.5;
constexpr double hand_tint_share = 0.75;
constexpr double depth_before_wielder = 1;

}  // namespace

void melee_weapon_basic::on_create() {
  const rt::SoundId whoosh = pick({Snd::swing_a_snd, Snd::swing_b_snd, Snd::swing_c_snd});
  Saudio_play_sound_at(whoosh, position());
  // The spawner sets let_go and map_index after on_create(), so the choice to fall waits for this
  // alarm.
  alarm[let_go_alarm] = 1;
}

void melee_weapon_basic::on_destroy() {
  // use_slot() takes can_shoot away when an attack starts, and the end of a capped weapon gives it
  // back to the player.
  if (player_cap && M.is_player()) M.actor()->can_shoot = true;
}

void melee_weapon_basic::on_alarm(int /*slot*/) {
  if (!let_go) return;
  dropped_item& fallen = item_drop(map_index, position());
  fallen.sprite_index = sprite_index;
  fallen.image_angle = image_angle;
  fallen.image_index = image_index;
  destroy();
}

void melee_weapon_basic::aim(double toward) {
  direction = toward;
  // With an offangle of 60 and an aim of 90, the blade starts at 30 and is destroyed once it is
  // past 150. At an angle_speed of 12 that arc takes 10 ticks, as sweep_ticks() reckons; a speed
  // of 0 would never end it.
  image_angle = toward - offangle;
}

void melee_weapon_basic::on_step() {
  image_angle += angle_speed * time_factor();
  if (image_angle > direction + offangle) destroy();
}

void melee_weapon_basic::on_collisions() {
  striker_basic::on_collisions();
  for (entity& victim : rt::touching<entity>(*this)) Deal_Damage(*this, victim);
  for (const auto& other : rt::touching<clashing_weapon_basic>(*this)) {
    if (other.faction != faction) parry(other);
  }
  if (player* gatherer = rt::as<player>(M.actor())) {
    for (const rt::ObjectId kind : {Obj::currency_basic, Obj::item_basic}) {
      for (rt::Instance& found : rt::touching(*this, kind)) gatherer->gather(found);
    }
  }
  for (const back_controller& wall : rt::touching<back_controller>(*this)) recoil_from(wall);
}

void melee_weapon_basic::on_end_step() {
  const Actor* wielder = M.actor();
  // A blade without a wielder stays where it is.
  if (!wielder) return;
  move_to(wielder->position() + unit_vector(image_angle) * reach);
  // A greater depth lies further back, so a blade higher on the screen than its wielder is drawn
  // behind them.
  depth = wielder->depth + (y < wielder->y ? depth_before_wielder : -depth_before_wielder);
}

void melee_weapon_basic::on_draw() {
  if (!true_draw) return;
  draw_outlined(sprite_index, position(),
                {.frame = image_index, .scale = image_scale, .angle = image_angle});
  if (const entity* wielder = M.creature()) {
    const Vec2 hilt = position() - unit_vector(image_angle) * (hand_inset * image_scale.x);
    rt::gfx().draw_sprite(
        Spr::hand_spr, hilt,
        {.scale = image_scale, .angle = image_angle, .colour = tinted_hand(*wielder)});
  }
}

void melee_weapon_basic::clang() const {
  Saudio_play_sound_at(Snd::clang_snd, position());
  line_blast(position(), image_angle, spark_distance);
}

void melee_weapon_basic::parry(const clashing_weapon_basic& other) {
  clang();
  // Both pushes follow this blade's direction and its own knockback: with a knockback of 2, the
  // foe gets 8 forward and the wielder 8 back.
  if (entity* foe = other.M.creature()) Dmotion_set(*foe, direction, parry_push * knockback);
  if (entity* wielder = M.creature()) Dmotion_set(*wielder, direction, -parry_push * knockback);
}

void melee_weapon_basic::recoil_from(const back_controller& wall) {
  entity* wielder = M.creature();
  // A wielder who is already reeling from a hit is not stunned again by the wall.
  if (!wielder || wielder->melee_hit) return;
  // The test is for the exact type, so kinds derived from back_controller push back without a
  // clang.
  if (wall.object_index() == Obj::back_controller) clang();
  wielder->stun_for(recoil_stun);
  // tinted_hand() counts a hit as a wound only with true_hit set, so a recoil leaves the hand its
  // own colour under a red tint.
  wielder->true_hit = false;
  Dmotion_set(*wielder, image_angle, -wall.bounce);
}

Colour melee_weapon_basic::tinted_hand(const entity& wielder) const {
  const Colour tint = wielder.image_blend;
  const bool wounded = wielder.melee_hit && wielder.true_hit;
  if (tint == Col::white || (tint == Col::red && !wounded)) return hand_color;
  return rt::mix(hand_color, tint, hand_tint_share);
}

}  // namespace mv
