#pragma once

#include <array>

#include "runtime/colour.h"
#include "runtime/ids.h"

namespace rt {

/// A quantity drawn between `min` and `max` at birth.
struct ParticleRange {
  double min = 0;
  double max = min;
  double change = 0;  ///< added every step
  double wiggle = 0;  ///< swings by this much either way
};

struct ParticleLife {
  double min = 100;  ///< steps
  double max = min;
};

struct ParticleSprite {
  SpriteId id = SpriteId::none;  ///< none: a single pixel
  bool animate = false;          ///< a frame a step
  bool stretch = false;          ///< animates once through over its life
  bool random_frame = false;
};

struct ParticleGravity {
  double amount = 0;
  double direction = 270;
};

/// Opacity: `{a}` throughout, `{birth, death}`, or `{birth, mid_life, death}`.
struct ParticleAlpha {
  constexpr ParticleAlpha(double only = 1) : stages{only, only, only} {}
  constexpr ParticleAlpha(double birth, double death) : stages{birth, (birth + death) / 2, death} {}
  constexpr ParticleAlpha(double birth, double mid_life, double death)
      : stages{birth, mid_life, death} {}

  std::array<double, 3> stages;
};

/// Colour: `{c}` throughout, a fade `{birth, death}` or `{birth, mid_life, death}`, or drawn at
/// birth by `mixed` or `channels`.
struct ParticleColour {
  enum class Mode { fade, mixed, channels };

  constexpr ParticleColour(Colour only = Col::white) : stages{only, only, only} {}
  constexpr ParticleColour(Colour birth, Colour death)
      : stages{birth, mix(birth, death, 0.5), death} {}
  constexpr ParticleColour(Colour birth, Colour mid_life, Colour death)
      : stages{birth, mid_life, death} {}

  /// A random mix of the two.
  static constexpr ParticleColour mixed(Colour one, Colour other) {
    ParticleColour result(one, other);
    result.mode = Mode::mixed;
    return result;
  }
  /// Red, green and blue each random between those of `low` and `high`.
  static constexpr ParticleColour channels(Colour low, Colour high) {
    ParticleColour result(low, high);
    result.mode = Mode::channels;
    return result;
  }

  std::array<Colour, 3> stages;
  Mode mode = Mode::fade;
};

struct ParticleType;

/// Particles that a particle gives off every step.
struct ParticleTrail {
  int count = 0;  ///< negative: one every so many steps on average
  const ParticleType* type = nullptr;
};

/// How particles look and move; amounts are per step of their system. A particle keeps the sprite,
/// colours and opacities it was born with, and reads the rest from its type, which must outlive it.
struct ParticleType {
  ParticleSprite sprite;
  ParticleColour colour;
  ParticleAlpha alpha;
  bool additive = false;
  ParticleRange size{1};
  Vec2 scale{1, 1};
  ParticleRange speed;
  ParticleRange direction;
  ParticleRange orientation;
  bool orient_to_direction = false;
  ParticleGravity gravity;
  ParticleLife life;
  ParticleTrail trail;
};

}  // namespace rt
