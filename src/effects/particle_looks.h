/*
 * Builds particle types from the few settings that vary between them, as constexpr values with no
 * state. The small helpers for angle, colour and sprite feed the larger ones, which return a full
 * ParticleType by value for PT_set to store. Angles are in degrees, with 90 up and 270 down, and a
 * range's third number is added per tick. Settings a look leaves out keep ParticleType's defaults.
 */
#pragma once

// The vocabulary of the particle tables: common settings, and looks that several types share.

#include "asset_numbers.h"
#include "core/basics.h"
#include "runtime/particles/particle_type.h"

namespace mv::particle_looks {

using rt::ParticleColour;
using rt::ParticleLife;
using rt::ParticleRange;
using rt::ParticleSprite;
using rt::ParticleType;

inline constexpr double up = 90;
inline constexpr double down = 270;
inline constexpr ParticleRange any_way{0, 360};
inline constexpr rt::ParticleAlpha fade_out{1, 0};
inline constexpr rt::ParticleAlpha fade_late{1, 1, 0};
inline constexpr rt::ParticleAlpha fade_in_out{0, 1, 0};
inline constexpr ParticleColour any_colour = ParticleColour::channels(Col::black, Col::white);

// Starts at a random angle and turns by per_tick. It serves a sprite's orientation as well as a
// direction of flight, where the turning bends the path.
constexpr ParticleRange spin(double per_tick) { return {0, 360, per_tick}; }
constexpr ParticleColour mixed(Colour a, Colour b) { return ParticleColour::mixed(a, b); }
constexpr ParticleColour shades(Colour colour, double darkest) {
  return mixed(colour, rt::darkened(colour, darkest));
}
// The random first frame keeps sprites of one burst from animating in step.
constexpr ParticleSprite looping(rt::SpriteId id) {
  return {.id = id, .animate = true, .random_frame = true};
}
constexpr ParticleSprite once(rt::SpriteId id) {
  return {.id = id, .animate = true, .stretch = true};
}
constexpr ParticleSprite any_frame(rt::SpriteId id) { return {.id = id, .random_frame = true}; }

/// A ray of light that turns slowly as it grows.
constexpr ParticleType streak(ParticleColour colour, Vec2 scale, ParticleRange size,
                              ParticleLife life) {
  return {.sprite = {Spr::fx_glow_spr},
          .colour = colour,
          .alpha = fade_in_out,
          .additive = true,
          .size = size,
          .scale = scale,
          .orientation = spin(1),
          .life = life};
}

// Flames rise within 29 degrees of straight up and gather speed: 10 ticks add 0.4 to a start of at
// most 0.2.
constexpr ParticleType lick(rt::SpriteId flame, ParticleLife life) {
  return {.sprite = looping(flame),
          .alpha = {0, 1, 0.1},
          .additive = true,
          .size = {0.75, 1},
          .speed = {0.05, 0.2, 0.04},
          .direction = {61, 119},
          .life = life};
}

constexpr ParticleType aura(rt::SpriteId flame) {
  return {.sprite = looping(flame),
          .colour = {Col::blue, Col::cyan},
          .alpha = fade_out,
          .speed = {1},
          .direction = {up},
          .life = {5}};
}

constexpr ParticleType smoke(ParticleRange size, ParticleRange speed, ParticleRange direction,
                             ParticleLife life) {
  return {.sprite = {Spr::fx_smoke_puff_spr},
          .colour = mixed(Col::black, Col::dark_grey),
          .alpha = fade_late,  // it thins away, where a whole puff vanishing at once would blink
          .size = size,
          .speed = speed,
          .direction = direction,
          .life = life};
}

// The curl turns the direction of flight, not the sprite: at 15 degrees a tick the path closes a
// circle in 24 ticks. Size falls by 0.1 a tick, so a start of 1 is down to 0.5 after 5.
constexpr ParticleType fireball(double curl, ParticleRange speed, ParticleLife life) {
  return {.sprite = once(Spr::fx_fireball_spr),
          .alpha = fade_late,
          .additive = true,
          .size = {0.7, 1, -0.1},
          .speed = speed,
          .direction = spin(curl),
          .life = life};
}

constexpr ParticleType spray(Colour colour, ParticleRange speed, ParticleLife life) {
  return {.sprite = {Spr::fx_dot_spr},
          .colour = shades(colour, 0.5),
          .size = {1, 3, -0.1},
          .speed = speed,
          .direction = any_way,
          .life = life};
}

// Slows and shrinks without coming to nothing: after the longest life, 20 ticks, a size of 1 is
// 0.59 and a speed of 1 is 0.8.
constexpr ParticleType arrow_half(rt::SpriteId half, double turn) {
  return {.sprite = {half},
          .alpha = fade_late,
          .size = {1, 1, -0.0205},
          .speed = {1, 1.5, -0.01},
          .direction = any_way,
          .orientation = spin(turn),
          .life = {15, 20}};
}

// Even the smallest wisp, 0.5, is still 0.2 after 30 ticks, so the fade ends it and not the size.
constexpr ParticleType eerie_wisp(ParticleRange direction) {
  return {.sprite = any_frame(Spr::fx_wisp_spr),
          .colour = {Col::green, Col::purple, Col::green},
          .alpha = fade_in_out,
          .size = {0.5, 0.8, -0.01},
          .speed = {1, 1.5, -0.01},
          .direction = direction,
          .orientation = spin(6),
          .life = {20, 30}};
}

}  // namespace mv::particle_looks
