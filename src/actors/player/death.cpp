/*
 * Plays the end of a life in stages. begin_death() halts game time and spawns the reaper, which
 * walks to the body, plays its reaping animation, fades, and leaves a game_over behind. Movement,
 * fading and animation are scaled by inde_time_factor(), because the ordinary game clock has
 * stopped. The game_over object then waits for a press and raises its restart flag one alarm
 * later.
 */
#include "actors/player/death.h"

#include "actors/inventory/bag.h"
#include "actors/player/player.h"
#include "core/chance.h"
#include "core/controls.h"
#include "core/display.h"
#include "core/numbers.h"
#include "core/sound.h"
#include "effects/depths.h"
#include "effects/scene.h"
#include "runtime/host/host.h"
#include "runtime/world/instances.h"

namespace mv {
namespace {

constexpr Vec2 beside_the_body{-6, 0};
constexpr double arrival_distance = 2;
constexpr double faintest = 0.1;
// Per real tick.
constexpr double walking_speed = 1.5;
constexpr double fade_per_tick = 0.085;
constexpr double flame_frames_per_tick = 2.0 / 3;

constexpr EnumArray<Side, rt::SpriteId, 4> reaper_sprites{
    {Spr::reaper_right_spr, Spr::reaper_up_spr, Spr::reaper_left_spr, Spr::reaper_down_spr}};

}  // namespace

void begin_death() {
  player* fallen = the_player();
  if (!fallen) return;
  close_inventory();
  character().player_dead = true;
  fallen->anchored_speed = 0;
  rt::audio().stop_all();
  Saudio_play_sound(Snd::player_death_snd);

  // It walks through walls, so it shows over them.
  const Vec2 edge_of_view = unit_vector(rrandom(360)) * view_size / 2;
  rt::spawn<death>(fallen->position() + edge_of_view).depth = Depth::wall_caps - 1;

  screen_effects().ASH = {.dead = true, .inventory = false};
  flow().time_halt = true;
  progress().save_read = false;
}

void death::on_step() {
  if (stage == Stage::walking) walk();
  if (stage == Stage::fade) fade();
}

void death::on_animation_end() {
  // The walking sprite reaches its animation end too, so only the reaping one may start the fade.
  if (stage != Stage::placement) return;
  stage = Stage::fade;
  sprite_index = Spr::reaper_down_spr;
  image_index = image_speed = 0;
}

void death::on_draw() {
  draw_outlined(sprite_index, position() + Vec2{0, z},
                {.frame = image_index, .alpha = image_alpha});
}

void death::walk() {
  player* fallen = the_player();
  if (!fallen) return;
  const Vec2 goal = fallen->position() + beside_the_body;
  // At 1.5 pixels a tick the reaper could step past the exact goal, so coming within 2 pixels
  // counts as arrival and the rest is snapped.
  if (rt::distance(position(), goal) < arrival_distance) {
    stage = Stage::placement;
    move_to(goal);
    sprite_index = Spr::reaper_reap_spr;
    image_index = 0;
    image_speed = inde_time_factor();
    fallen->visible = false;
    return;
  }

  pdir = rt::direction_to(position(), goal);
  move_by(rt::along(pdir, walking_speed * inde_time_factor()));
  image_speed = walk_frames_per_tick * inde_time_factor();
  // Where strict_facing() gives no side, the previous sprite stays.
  if (const std::optional<Side> facing = strict_facing(pdir)) {
    sprite_index = reaper_sprites[*facing];
  }
}

void death::fade() {
  // From full opacity, at a time factor of 1, the eleventh step gives 1 - 11 * 0.085 = 0.065,
  // which is below the limit and ends the fade.
  image_alpha -= fade_per_tick * inde_time_factor();
  if (image_alpha >= faintest) return;
  rt::spawn<game_over>(position());
  destroy();
}

void game_over::on_step() {
  image_speed = flame_frames_per_tick * inde_time_factor();
  rt::host().stop_haptic();
  const bool pad_pressed =
      controls().controller_enabled && gamepad_button_check_anypressed(controls().plug);
  // The alarm's delay is what blacked_out() reports; restart is set only when it fires.
  if (pad_pressed || rt::input().mouse().pressed()) alarm[restart_alarm] = 1;
}

}  // namespace mv
