#pragma once

// The HUD's top row: heart, mana and the boss's health.

#include "core/basics.h"
#include "core/game.h"

namespace mv {

class entity;

inline constexpr double full_health = 100;

/// The heart jolts when health is lost.
struct HeartShake {
  double last_health = 0;  ///< so that arriving hurt on a floor is no jolt
  double heartshake = 0;   ///< HUD units
  double heart_direction = 0;
};
inline HeartShake& heart_shake() { return floor_state<HeartShake>(); }

/// The frame of a gauge that is `share` full. Beyond 0 to 1 it is held to the first or the last.
int gauge_frame(rt::SpriteId gauge, double share);
/// The lower the meter, the heavier the vignette; held to the frames that there are.
int sanity_overlay_frame(double meter);
/// From red at none to green at full health.
Colour health_colour(double health);

/// With the tints of the player's ailments, and the experience ring.
void draw_player_heart(const entity& hero, double opacity);
void draw_mana_bar(double opacity);
void draw_boss_bar(double opacity);

}  // namespace mv
