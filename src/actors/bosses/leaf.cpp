/*
 * Swings a leaf round the root, unfurls it on a timer and takes strikes on it. A strike sets
 * retracting, which draws the leaf in and keeps it from hurting, unfurling or being struck again.
 * The flower head calls recover once all the leaves are drawn in; the second strike also sets the
 * alarm that kills the leaf.
 */
#include "actors/bosses/flower.h"
#include "core/numbers.h"
#include "core/sound.h"
#include "effects/particles.h"

namespace mv {
namespace {

constexpr double leaf_damage = 5;
constexpr double leaf_reach = 48;
constexpr double under_the_heads = 3;  // depth
constexpr int fatal_strikes = 2;

// In frames.
constexpr double earliest_unfurling = 120;
constexpr double latest_unfurling = 270;
constexpr int unfurling_interval = 125;
constexpr int dying_time = 15;

}  // namespace

FD_leaf::FD_leaf() : VinePart(leaf_damage) {
  maxreach = leaf_reach;
  stretching_speed = 1;
  rotating_speed = 0.5;
}

void FD_leaf::on_create() {
  VinePart::on_create();
  image_speed = 0;
  depth = -y + under_the_heads;
  alarm[unfurl] = rt::nearest_int(rt::rng().real(earliest_unfurling, latest_unfurling));
}

void FD_leaf::on_alarm(int slot) {
  constexpr double unfurling_speed = 0.33;
  if (slot == unfurl) {
    if (!retracting) image_speed = unfurling_speed;
    // Rearmed even while retracting, so that a recovered leaf goes on unfurling.
    alarm[unfurl] = unfurling_interval;
  } else if (slot == die) {
    Pburst(psys_above, position(), Fx::boss_leaf, rt::rng().whole(10, 15));
    Pburst(psys_below, position(), Fx::boss_streak, rt::rng().whole(10, 12));
    destroy();
  }
}

bool FD_leaf::recover() {
  if (hit >= fatal_strikes) return false;
  retracting = false;
  sprite_index = Spr::flora_leaf_spr;
  return true;
}

void FD_leaf::act() {
  constexpr double wag_pace = 15, least_wag_share = 1.5;
  constexpr double wag_swing = 20;  // degrees
  constexpr double vine_swell = 0.1;
  reach += stretching_speed * time_factor();
  // The loss pulls the phase toward 99 at a time factor of 1, as (99 + 1) * 0.99 = 99. That is
  // close to 90, the shortest stretch, and leaves about 0.3 of the 48 pixels.
  if (retracting) reach *= slackening;
  reach = wrap360(reach);
  reach_angle = wrap360(reach_angle + rotating_speed * time_factor());
  wag = wrap360(wag + wag_rate * time_factor());
  // Ranges from 7.5 degrees a step when drawn in to 37.5 at full stretch, and takes effect on the
  // next step.
  wag_rate = (yvector(reach) + least_wag_share) * wag_pace;

  ++vine_cyc;
  vthick = 1 + (yvector(wag) + 1) * vine_swell;
  move_to(vine_end());
  image_angle = reach_angle + wag_swing * yvector(wag);
}

void FD_leaf::touch() {
  if (retracting) return;
  strike_creatures();
  // At 0.33 frames a step, three steps reach 0.99 and still count as furled; the fourth opens the
  // leaf to strikes.
  const bool furled = image_index < 1;
  if (!furled && struck()) take_strike();
}

void FD_leaf::take_strike() {
  constexpr double tip_begins = 15, tip_ends = 19;
  constexpr int drops = 50;
  PST[Fx::boss_green_spray].direction = {image_angle - spray_fan, image_angle + spray_fan};
  Pburst(psys_above, BurstArea::line(ahead(tip_begins), ahead(tip_ends)), Fx::boss_green_spray,
         drops);
  Saudio_play_sound_at(Snd::leaf_hurt_snd, position());

  sprite_index = Spr::flora_leaf_hurt_spr;
  image_index = image_speed = 0;
  retracting = true;
  if (++hit == fatal_strikes) alarm[die] = dying_time;
}

}  // namespace mv
