#pragma once

#include <map>

#include "core/basics.h"
#include "core/game.h"
#include "runtime/particles/particle_type.h"

namespace mv {

/// The numbered particle types.
enum class Fx : int {
  candle_drip = 0,
  ripple = 1,
  splash = 2,
  escape_wisp = 3,
  falling_fleck = 4,
  frost_flake = 5,
  acid_core = 7,
  acid_spray = 8,
  fire_core = 9,
  magic_core = 10,
  possession_puff = 11,
  title_wisp = 12,
  magic_sparkle = 13,
  poison_bubble = 14,
  potion_mark = 15,
  rainbow_sparkle = 16,
  rising_flame = 17,
  ember = 18,
  heat_haze = 19,
  earth_chip = 20,
  soul_streak = 21,
  fizzle = 22,
  flame_lick = 23,
  grey_dust = 24,
  alert_mark = 25,
  aura_back = 26,
  aura_front = 27,
  coin_glint = 28,
  butterfly = 29,
  death_smoke = 30,
  explosion_fire = 31,
  bolt_fire = 32,
  footstep_dust = 33,
  strong_haze = 34,
  grass_clipping = 35,
  metal_spark = 36,
  boss_spark = 37,
  boss_leaf = 38,
  boss_streak = 39,
  boss_green_spray = 40,
  boss_smoke = 41,
  boss_large_smoke = 42,
  boss_purple_spray = 43,
  boss_red_swirl = 44,
  boss_blue_swirl = 45,
  level_up = 46,
  daze_stars = 47,
  lightning = 48,
  crackle = 49,
  spore = 50,
  ghost_swirl = 51,
  gui_blood = 52,
  prop_spark = 53,
  blood_spatter = 54,
  splinter = 55,
  steam = 56,
  arrow_front = 57,
  arrow_back = 58,
  madness_wisp = 59,
  healing_sparkle = 60,
  healing_glow = 61,
  blue_fountain = 62,
  grey_blot = 63,
  title_streak = 64,
  curse_smoke = 65,
  heavy_footprint = 66,
  portal_wisp = 67,
  blue_flame_lick = 68,
  sleep_mark = 69,
  shadow_burst = 70,
  path_dot = 71,
  smoke_cloud = 72,
  dark_blot = 73,
  first_creature = 1000,
  first_ring = 2000,
  first_screen_point = 3000,
  count = 5000,
};

inline constexpr int ring_types = 30;
inline constexpr int screen_point_types = 10;

constexpr Fx operator+(Fx first, int offset) { return Fx{static_cast<int>(first) + offset}; }
/// The type that shows a creature kind's own sprite, as its corpse does.
constexpr Fx creature_particle(rt::ObjectId kind) {
  return Fx::first_creature + rt::number_of(kind);
}

using ParticleTypes = std::map<Fx, rt::ParticleType>;

/// `PST[Fx::fizzle].direction = {aim};` A change stays on the type for every later burst.
inline constexpr struct {
  /// Throws for a number that holds no type.
  rt::ParticleType& operator[](Fx type) const { return run_state<ParticleTypes>().at(type); }
  bool contains(Fx type) const { return run_state<ParticleTypes>().contains(type); }
} PST;

/// Makes the type of that number.
void PT_set(Fx number, const rt::ParticleType& type = {});

/// Makes every effect type. Needs the screen factors.
void Enumerate_Particles_Init();
/// Makes a plain type for every creature kind.
void Synchronize_Particles_Init();

}  // namespace mv
