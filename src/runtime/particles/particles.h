#pragma once

#include <deque>
#include <span>
#include <vector>

#include "runtime/particles/emitter.h"
#include "runtime/particles/particle_type.h"
#include "runtime/random.h"

namespace rt {

struct Particle {
  const ParticleType* type = nullptr;
  Vec2 position;
  double speed = 0;
  double direction = 0;
  double size = 1;
  double orientation = 0;
  int age = 0;
  int life = 0;
  int first_frame = 0;
  int wiggle_phase = 0;
  ParticleSprite sprite;
  ParticleColour colours;
  ParticleAlpha alphas;

  Colour colour() const;
  double alpha() const;
};

class ParticleSystem {
 public:
  explicit ParticleSystem(Random& random) : random_(&random) {}

  /// Emitters are numbered from 0 and made on first use.
  Emitter& emitter(int number);

  /// A negative `count` gives one particle with a chance of one in that many.
  void burst(const EmitterRegion& region, const ParticleType& type, int count);
  void burst(Vec2 at, const ParticleType& type, int count = 1) {
    burst({.box = Rect::between(at, at)}, type, count);
  }

  /// One step: ages and moves every particle, then lets the emitters stream.
  void update();
  /// Into the current target, oldest first, shifted by `offset`.
  void draw() const;

  void clear_particles() { particles_.clear(); }
  /// Removes particles and emitters.
  void clear();

  std::span<const Particle> particles() const { return particles_; }
  int count() const { return static_cast<int>(particles_.size()); }

  bool auto_update = true;  ///< once a frame
  bool auto_draw = true;    ///< among the instances, at `depth`
  double depth = 0;
  Vec2 offset;

 private:
  void add(const ParticleType& type, Vec2 at);

  Random* random_;
  std::vector<Particle> particles_;
  std::deque<Emitter> emitters_;
};

/// Owns particle systems and types, whose addresses never change, and their random generator.
class Particles {
 public:
  Particles() = default;
  Particles(const Particles&) = delete;
  Particles& operator=(const Particles&) = delete;

  ParticleSystem& add_system() { return systems_.emplace_back(random_); }
  ParticleType& add_type(const ParticleType& type = {}) { return types_.emplace_back(type); }

  /// In the order they were added.
  std::deque<ParticleSystem>& systems() { return systems_; }
  /// Apart from the game's, so that effects never change what the game draws next.
  Random& random() { return random_; }

 private:
  Random random_;
  std::deque<ParticleType> types_;
  std::deque<ParticleSystem> systems_;
};

Particles& particles();

}  // namespace rt
