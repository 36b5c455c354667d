/*
 * Steers a spectre towards a wandering chase point rather than at the player directly. Each step
 * moves that point, turns the spectre part of the way to it and sends it forward at a fixed speed;
 * now and then the point jumps to the player. An alarm later starts the fade, which ends in its
 * removal.
 */
#include "actors/creatures/ghast.h"

#include "actors/creatures/entity.h"
#include "core/chance.h"
#include "core/numbers.h"
#include "runtime/graphics/graphics.h"
#include "runtime/world/world.h"

namespace mv {

void ghast::on_create() {
  constexpr int notice_frames = 10, least_life_frames = 500;
  image_speed = 0.5;
  alarm[notice_alarm] = notice_frames;
  alarm[fade_alarm] = least_life_frames + rrandom(least_life_frames - 1);
}

void ghast::on_alarm(int slot) {
  if (slot == notice_alarm) notice_player();
  if (slot == fade_alarm) fade = true;
}

void ghast::on_step() {
  constexpr double fade_per_step = 0.05, faintest = 0.1;
  constexpr double narrowest = 0.75, agility = 0.1, pixels_per_frame = 2;
  constexpr int odds_of_pouncing = 100;
  if (fade) {
    image_alpha -= fade_per_step;
    // From full alpha this takes about 18 steps.
    if (image_alpha < faintest) return destroy();
  }

  move_chase_point();
  image_scale.x = rt::rng().real(narrowest, 1);
  const double turn = rt::turn_between(direction, direction_to(position(), chase_point_));
  direction += dlerp(0, turn, agility, time_factor());
  image_angle = direction;
  depth = -y;
  speed = pixels_per_frame;
  if (risk(odds_of_pouncing)) {
    notice_player();
    real_chase = true;
  }
}

void ghast::on_draw() {
  const auto glow = rt::gfx().use(rt::Blend::add);
  draw_self();
}

void ghast::notice_player() {
  if (const entity* prey = player_entity()) chase_point_ = prey->position();
}

void ghast::move_chase_point() {
  constexpr double drift = 20, straying_distance = 420;
  // Reads the flag left by the previous step, before it is worked out again below. A pounce
  // therefore holds the point still for one step, and longer only while the player is more than
  // 420 pixels away.
  if (!real_chase) chase_point_ += rt::along(rt::rng().real(360), drift);
  const entity* prey = player_entity();
  real_chase = prey && distance(position(), prey->position()) > straying_distance;
  const Vec2 room = rt::world().room().size;
  // The drift could otherwise carry the point out of the room.
  chase_point_ = {std::clamp(chase_point_.x, 0.0, room.x), std::clamp(chase_point_.y, 0.0, room.y)};
}

}  // namespace mv
