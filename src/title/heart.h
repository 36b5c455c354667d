#pragma once

#include "core/basics.h"
#include "runtime/particles/particle_type.h"

namespace mv {

/// The heart in the temple's doorway. It forms, opens its eye and then strains at its place, in a
/// stream of particles that it draws itself. Positions are in window pixels.
class TitleHeart {
 public:
  void start_stream();
  /// Hands the particle system back to the world.
  void stop_stream();

  void step();
  void draw() const;

 private:
  bool corrupted() const;
  void writhe();
  void set_brightness(double share);

  Vec2 position_;
  double formed_ = 0;  ///< frames of its appearing
  double phase_ = 0;   ///< degrees
  double stretch_ = 1;
  double brightness_ = 0;
  rt::ParticleAlpha full_brightness_;
};

}  // namespace mv
