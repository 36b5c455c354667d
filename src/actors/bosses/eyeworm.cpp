/*
 * Drives the worm that the flower spits, and its corpse. A launched worm flies without steering
 * until its speed is nearly spent, then crawls in random lunges, turning at each steer alarm
 * toward the player or a little aside. One flag separates the two phases: in flight it also
 * ignores the flower and other worms. Destroying it spawns the corpse, which slides until its
 * animation ends.
 */
#include "actors/bosses/eyeworm.h"

#include "actors/creatures/entity.h"
#include "core/chance.h"
#include "core/floor_flow.h"
#include "core/sound.h"
#include "effects/particles.h"
#include "runtime/collision/collisions.h"
#include "runtime/collision/movement.h"

namespace mv {
namespace {

constexpr double bite_damage = 10;

// In pixels a step.
constexpr double longest_lunge = 2;
constexpr double standstill = 0.05;
constexpr double ground_friction = 0.111;
constexpr double air_friction = 0.25;
constexpr double death_slide = -2;

}  // namespace

FD_eyeworm::FD_eyeworm() : FloraPart(bite_damage) {}

void FD_eyeworm::on_create() {
  image_angle = direction = rt::rng().real(360);
  speed = rt::rng().real(1, longest_lunge);
  friction = ground_friction;
  alarm[steer_alarm] = rt::rng().whole(15, 45);
}

void FD_eyeworm::on_destroy() {
  if (flow().tearing_down) return;
  auto& corpse = rt::spawn<FD_eyeworm_dead>(position());
  corpse.image_angle = corpse.direction = image_angle;
  corpse.image_index = image_index;
  // The negative speed makes the corpse slide backwards from where the worm was facing.
  corpse.speed = death_slide;
  corpse.depth = depth;
}

void FD_eyeworm::on_alarm(int /*slot*/) {
  constexpr double stray = 15;  // degrees
  // Rearmed before the flight check, or a launched worm would never steer after landing.
  alarm[steer_alarm] = rt::rng().whole(1, 31);
  if (in_flight_) return;
  const entity* prey = player_entity();
  if (risk(2) && prey != nullptr) {
    direction = rt::direction_to(position(), prey->position());
  } else {
    direction += drandom(stray);
  }
}

void FD_eyeworm::launch(double heading) {
  in_flight_ = true;
  image_angle = direction = heading;
  speed = rt::rng().real(5, 8);
  friction = air_friction;
}

void FD_eyeworm::act() {
  constexpr double pixels_per_frame = 3;
  image_angle = direction;
  depth = -y;
  if (!in_flight_) image_speed = speed / pixels_per_frame;
  // A new lunge starts whenever the last has run out; the first time, this also ends the flight.
  if (speed < standstill) {
    in_flight_ = false;
    friction = ground_friction;
    speed += rt::rng().real(longest_lunge);
  }
  rt::bounce(*this);
}

void FD_eyeworm::touch() {
  const rt::Placed body(*this);
  if (struck()) return destroy();
  if (!in_flight_) {
    // Worms are launched from the flower's mouth, so this waits for the landing; otherwise they
    // could die as they leave it.
    if (rt::hits(body, Obj::Flora_Demora)) return destroy();
    if (const FD_eyeworm* other = rt::first_hit<FD_eyeworm>(body)) {
      direction = rt::direction_to(other->position(), position());
    }
  }
  strike_creatures();
}

void FD_eyeworm_dead::act() { rt::bounce(*this); }

void FD_eyeworm_dead::on_animation_end() {
  Pburst(psys_below, position(), Fx::soul_streak, rt::rng().whole(3, 5));
  Pburst(psys_above, position(), Fx::boss_spark, rt::rng().whole(3, 6));
  Saudio_play_sound_at(Snd::eyeworm_death_snd, position());
  destroy();
}

}  // namespace mv
