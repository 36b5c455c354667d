/*
 * Keeps a floor's running values moving through two entry points. controller_step handles input,
 * the system's pause, the camera and the player's warnings and level, while Var_Checks moves the
 * animation phases and screen effects. Both work on shared state that other code reads, such as
 * phases(), hud() and screen_effects(). Values scaled by time_factor() follow the game's pace, and
 * those scaled by inde_time_factor() keep their own.
 */
#include "app/floor_upkeep.h"

#include <algorithm>
#include <cmath>

#include "actors/inventory/bag.h"
#include "actors/objects/lockpicking.h"
#include "actors/objects/plants.h"
#include "actors/player/player.h"
#include "app/system_pause.h"
#include "core/camera.h"
#include "core/controls.h"
#include "core/display.h"
#include "core/gui_layout.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "core/settings.h"
#include "core/sound.h"
#include "effects/scene.h"
#include "runtime/graphics/sprites.h"
#include "runtime/world/instances.h"

namespace mv {
namespace {

constexpr double full_turn = 360;

// Wraps and keeps the overshoot, so the motion stays even: 358 advanced by 5 with a period of 360
// gives 3. It expects steps that are not negative, as fmod keeps the sign.
void advance(double& phase, double by, double period) { phase = std::fmod(phase + by, period); }

/// From 0 to 1 and back over a turn.
double swell(double angle) { return (xvector(angle) + 1) / 2; }

void advance_waves() {
  constexpr double degrees_per_tick = 5;
  constexpr double strongest_pulse = 0.5;
  Phases& now = phases();
  // Stays between 0 and 0.5, and uses the phase from before this step's advance.
  now.invent_pulse = swell(now.inde_wave) * strongest_pulse;
  advance(now.inde_wave, degrees_per_tick * inde_time_factor(), full_turn);
  advance(now.wave, degrees_per_tick * time_factor(), full_turn);
  now.heat_wave += time_factor();
}

void read_inventory_keys() {
  if (settings().os_base != Platform::desktop || flow().show_loading) return;
  if (rt::input().pressed(rt::Key::e) || rt::input().pressed(rt::Key::m)) open_inventory();
}

void fade_gold_counter() {
  constexpr double share = 0.5;            // a real tick
  constexpr double too_faint = 0.5 / 255;  // easing never reaches 0 by itself
  HudState& state = hud();
  if (!state.gold_fading) return;
  // Halving from 1, the value falls below 0.5 / 255 on the ninth real tick, which ends the fade.
  state.gold_fadeout = dlerp(state.gold_fadeout, 0, share, inde_time_factor());
  if (state.gold_fadeout < too_faint) {
    state.gold_fadeout = 0;
    state.gold_fading = false;
  }
}

void warn_of_low_health(double health) {
  constexpr double low = 25;
  constexpr double gain = 0.125;
  constexpr double priority = 100;
  // The alarm sounds for health above 0 and up to 25 inclusive, so it falls silent on death as
  // well as on recovery.
  if (health <= 0 || health > low) {
    rt::audio().stop(Snd::low_health_snd);
  } else if (!rt::audio().is_playing(Snd::low_health_snd)) {
    // Reached only while the sound is not playing, so it isn't started afresh on every step.
    rt::audio().set_gain(Snd::low_health_snd, gain);
    Saudio_play_sound(Snd::low_health_snd, priority, true);
  }
}

void roll_experience_over(player& hero) {
  Character& self = character();
  if (self.EXP < self.EXP_MAX) return;
  // The old threshold is subtracted before it is raised, and the surplus is kept: 130 of 100
  // leaves 30. One call gives at most one level, and a surplus that is still large enough gives
  // another on the next step.
  self.EXP -= self.EXP_MAX;
  self.EXP_MAX += Character::exp_max_per_level;
  hero.levelup = true;
}

void advance_phases() {
  constexpr double beat_per_step = 12;
  constexpr double candle_shrink = 0.4, candle_dimming = 0.2;
  constexpr double mist_per_tick = 0.35, lava_per_tick = 0.333;
  Phases& now = phases();
  // Not scaled by time, so a beat takes 360 / 12 = 30 calls at any pace.
  advance(now.heart_beat, beat_per_step, full_turn);
  // The scale moves between 0.6 and 1, and the glow below between 0.8 and 1, in step with each
  // other because both read the same wave.
  now.candle_scale = 1 - swell(now.wave) * candle_shrink;
  now.candle_glow = 1 - swell(now.wave) * candle_dimming;

  now.fog_index += mist_per_tick * time_factor();
  // Compares the rounded index, since with 10 frames an index of 9.6 would already round to frame
  // 10, one past the last.
  if (rt::nearest(now.fog_index) >= rt::sprites().frame_count(Spr::mist_spr)) now.fog_index = 0;
  advance(now.alp, mist_per_tick * time_factor(), full_turn);
  advance(now.lava_cycle, lava_per_tick * time_factor(), PCD[Gui::lava_cycle]);
}

void count_toward_slot_picture() {
  FloorFlow& floor = flow();
  // picture_taken is a mark kept in the counter itself, so adding to it would lose the mark.
  if (floor.show_loading || floor.save_pic == FloorFlow::picture_taken) return;
  floor.save_pic += time_factor();
}

void advance_pulse(ScreenEffects& screen) {
  constexpr double per_tick = 0.35;
  constexpr double first_phase = -1, last_phase = 5;
  if (!screen.screen_pulse) return;
  // At a time factor of 1 the pulse goes from -1 past 5 in 18 steps, as 17 steps reach only 4.95.
  screen.sp_index += per_tick * time_factor();
  if (screen.sp_index <= last_phase) return;
  // Rewound here, ready for the next pulse to start from the first phase.
  screen.sp_index = first_phase;
  screen.screen_pulse = false;
}

void slide_cinema_bars(ScreenEffects& screen) {
  constexpr double fully_in = 20;
  constexpr double beyond_the_edge = -1;  // aiming past 0 lets the easing end
  constexpr double share = 1.0 / 30;      // a real tick
  if (screen.bar_shift_speed != 0) {
    // Only the sign of bar_shift_speed counts. The first real tick of closing from 20 aims at -1
    // and covers 21 / 30, which leaves 19.3.
    const double goal = screen.bar_shift_speed > 0 ? fully_in : beyond_the_edge;
    screen.bar_shift = dlerp(screen.bar_shift, goal, share, inde_time_factor());
  }
  // Closing ends here once the easing has passed 0: the shift is held to 0 and the speed cleared.
  if (screen.bar_shift >= 0 && screen.bar_shift <= fully_in) return;
  screen.bar_shift = std::clamp(screen.bar_shift, 0.0, fully_in);
  screen.bar_shift_speed = 0;
}

void shake(ScreenEffects& screen) {
  constexpr double decay = 0.0001;  // a tick
  constexpr double reach = 25;      // HUD units
  screen.shake_factor = dlerp(screen.shake_factor, 0, decay, time_factor());
  // The offset is shake_factor * 25 HUD units long, so a factor of 0.4 moves the picture by 10 of
  // them.
  const Vec2 offset =
      unit_vector(screen.shake_direction) * display().hud(screen.shake_factor * reach);
  screen.shakex = offset.x;
  screen.shakey = offset.y;
}

void animate_sanity_bubbles(HudState& state) {
  constexpr double frames_per_tick = 0.5;
  const double frames = frames_per_tick * time_factor();
  advance(state.sanity_index, frames, PCD[Gui::sanity_bubble_cycle]);
  // The bubbles above loop without end, but this fade runs through its frames once and then
  // switches itself off.
  if (!state.show_fade_sanity) return;
  state.fade_sanity_index += frames;
  if (state.fade_sanity_index <= PCD[Gui::sanity_fade_last_frame]) return;
  state.fade_sanity_index = 0;
  state.show_fade_sanity = false;
}

}  // namespace

void controller_step() {
  advance_waves();
  Lockpicking_Step();
  Pause_Check();
  // Handles only a scene's target. Following the player has to wait until the player has moved. A
  // target that is gone is dropped by view_follow, which gives the camera back to the player.
  if (!camera().follows_player()) view_follow(camera().view_target);
  controls().can_click = true;
  // Comes after Pause_Check, which may have cleared `focused` in this same step.
  if (!flow().focused) screen_effects().screen_return = 1;
  read_inventory_keys();
  // Worked out from the base speed each time, so that the factor doesn't pile up from step to
  // step.
  for (grass& tuft : rt::instances_of<grass>()) tuft.image_speed = tuft.base_ispeed * time_factor();
  fade_gold_counter();
  if (player* hero = the_player()) {
    warn_of_low_health(hero->GS(Stat::health));
    roll_experience_over(*hero);
  }
}

void Var_Checks() {
  advance_phases();
  count_toward_slot_picture();
  advance_pulse(screen_effects());
  slide_cinema_bars(screen_effects());
  shake(screen_effects());
  animate_sanity_bubbles(hud());
}

}  // namespace mv
