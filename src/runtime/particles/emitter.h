#pragma once

#include "runtime/math.h"

namespace rt {

class Random;
struct ParticleType;

enum class EmitterShape { rectangle, ellipse, diamond, line };
enum class Distribution { even, gaussian, inverse_gaussian };

/// Where particles are born. A line runs from the box's left top to its right bottom.
struct EmitterRegion {
  Rect box;
  EmitterShape shape = EmitterShape::rectangle;
  Distribution distribution = Distribution::even;

  Vec2 random_point(Random& random) const;
};

/// A region, and what streams from it at every step of its system.
struct Emitter {
  EmitterRegion region;
  const ParticleType* stream_type = nullptr;
  int stream_count = 0;  ///< negative: one every so many steps on average
};

}  // namespace rt
