/*
 * Draws the heart, mana and boss gauges by turning a share of full into a sprite frame and an
 * opacity. All of them go through `draw_gauge`, which leaves the choice of frame to `gauge_frame`.
 * The jolt of the heart lives in the floor state and moves on with each call of
 * `draw_player_heart`, so that one belongs in a frame just once.
 */
#include "render/hud/gauges.h"

#include "actors/creatures/entity.h"
#include "asset_numbers.h"
#include "core/display.h"
#include "core/gui_layout.h"
#include "core/numbers.h"
#include "effects/scene.h"
#include "runtime/graphics/graphics.h"
#include "runtime/particles/particles.h"

namespace mv {
namespace {

constexpr double shake_decay = 0.1;  // a real tick
constexpr double least_shake = 0.05;
constexpr double skull_opacity = 0.7;
constexpr double bar_opacity = 0.6;  // the scene shows through

void draw_gauge(rt::SpriteId gauge, double share, Vec2 at, Colour colour, double opacity) {
  rt::gfx().draw_sprite(gauge, at,
                        {.frame = gauge_frame(gauge, share),
                         .scale = display().hud_unit(),
                         .colour = colour,
                         .alpha = opacity});
}

/// How far the heart stands from its place this frame, in HUD units.
Vec2 shake_heart(double health) {
  // Bound by reference: the assignments below change the floor's state.
  auto& [last_health, heartshake, heart_direction] = heart_shake();
  // A drop from 80 to 65 adds 15 to what is left of an earlier jolt. Healing adds nothing, but
  // `last_health` still follows it, so that a later loss is measured from the new height.
  if (const double lost = last_health - health; lost > 0) {
    heartshake += lost;
    heart_direction = rt::particles().random().whole(360);
  }
  last_health = health;

  heartshake = dlerp(heartshake, 0, shake_decay, inde_time_factor());
  // The decay only approaches zero, so the rest is cut off to let the heart come to a stop.
  if (heartshake < least_shake) heartshake = 0;
  // The sideways angle is fixed for a jolt, but the vertical one depends on the strength and so
  // turns as it fades. With direction 30, a shake of 6 gives 360 degrees and one of 5.4 gives 324.
  return Vec2{xvector(heart_direction), yvector(wrap360(heart_direction * heartshake * 2))} *
         heartshake;
}

// Ailments can add up. The list is never empty, which the division by its size in
// `draw_player_heart` needs.
std::vector<rt::SpriteId> hearts_for(const Status& status) {
  std::vector<rt::SpriteId> hearts;
  if (status.burning > 0) hearts.push_back(Spr::heart_burning_spr);
  if (status.paralysed > 0) hearts.push_back(Spr::heart_paralysed_spr);
  if (status.poisoned > 0) hearts.push_back(Spr::heart_poisoned_spr);
  if (status.frozen) hearts.push_back(Spr::heart_frozen_spr);
  if (hearts.empty()) hearts.push_back(Spr::heart_spr);
  return hearts;
}

}  // namespace

int gauge_frame(rt::SpriteId gauge, double share) {
  // With 11 frames, a share of 0.26 gives 2.6 and so frame 3.
  return rt::nearest_int(std::clamp(share, 0.0, 1.0) * (rt::sprites().frame_count(gauge) - 1));
}

int sanity_overlay_frame(double meter) {
  const double last = rt::sprites().frame_count(Spr::sanity_overlay_spr) - 1;
  // One frame for each whole point of sanity lost. Less than a point gives frame 0, which the HUD
  // does not draw.
  return rt::floor_int(std::clamp(Character::full_sanity - meter, 0.0, last));
}

Colour health_colour(double health) { return rt::mix(Col::red, Col::green, health / full_health); }

void draw_player_heart(const entity& hero, double opacity) {
  const double health = hero.GS(Stat::health);
  const Vec2 at = PCD(Gui::heart_x, Gui::heart_y) + shake_heart(health) * display().hud_unit();

  draw_gauge(Spr::heart_back_spr, health / full_health, at, Col::white, opacity);
  const std::vector<rt::SpriteId> hearts = hearts_for(hero.status);
  // The hearts lie on top of each other and share the opacity, so two ailments at full opacity get
  // 0.5 each and both tints show.
  for (const rt::SpriteId heart : hearts) {
    draw_gauge(heart, health / full_health, at, Col::white,
               opacity / static_cast<double>(hearts.size()));
  }
  draw_gauge(Spr::experience_ring_spr, character().EXP / character().EXP_MAX, at, Col::yellow,
             opacity);
}

void draw_mana_bar(double opacity) {
  draw_gauge(Spr::hud_bar_spr, character().mana / Character::full_mana,
             PCD(Gui::mana_bar_x, Gui::mana_bar_y), Col::blue, bar_opacity * opacity);
}

void draw_boss_bar(double opacity) {
  const double health = hud().boss_health;
  rt::gfx().draw_sprite(Spr::boss_skull_spr, PCD(Gui::skull_x, Gui::skull_y),
                        {.scale = display().hud_unit(), .alpha = skull_opacity * opacity});
  draw_gauge(Spr::hud_bar_spr, health / full_health, PCD(Gui::boss_bar_x, Gui::boss_bar_y),
             health_colour(health), bar_opacity * opacity);
}

}  // namespace mv
