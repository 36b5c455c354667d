#pragma once

#include <optional>
#include <vector>

#include "core/basics.h"
#include "core/game.h"
#include "effects/particle_types.h"
#include "runtime/particles/emitter.h"
#include "runtime/random.h"

namespace rt {
class ParticleSystem;
class Path;
}  // namespace rt

namespace mv {

using rt::Distribution;
using rt::EmitterShape;

enum Psys {
  psys_above,  ///< in room pixels, over the world
  psys_below,  ///< in room pixels, under the creatures
  psys_glass,  ///< in the distortion layer: room pixels times `vwf`, `vhf`
  psys_HUD,    ///< in window pixels and real time
  psys_surf,   ///< in room pixels; leaves its marks on the decal layer
};
inline constexpr int psys_count = 5;

rt::ParticleSystem& PS(Psys system);

/// Where a burst's particles are born: a point, a box, or `{box, shape, distribution}`.
struct BurstArea : rt::EmitterRegion {
  BurstArea(Vec2 point) : BurstArea(Rect::between(point, point)) {}
  BurstArea(const Rect& box, EmitterShape shape = EmitterShape::rectangle,
            Distribution distribution = Distribution::even)
      : rt::EmitterRegion{box, shape, distribution} {}

  static BurstArea line(Vec2 from, Vec2 to, Distribution distribution = Distribution::even) {
    return {Rect::between(from, to), EmitterShape::line, distribution};
  }
};

/// Settings to change on a type before a burst.
struct TypeChanges {
  std::optional<rt::SpriteId> sprite;  ///< each particle shows one random frame
  std::optional<double> alpha;
  std::optional<double> life;
  std::optional<Colour> colour;
  std::optional<double> direction;
  std::optional<double> speed;
};
/// The changes stay on the type.
void PAugment(Fx type, const TypeChanges& changes);

/// Fires an effect, unless the running instance is an invisible creature. A fraction of a particle
/// counts for nothing. A decal's `changes` are given here, so that they are recorded with it.
void Pburst(Psys system, const BurstArea& area, Fx type, double count = 1,
            const TypeChanges& changes = {});

/// Every burst into `psys_surf` on this floor, kept to repaint a lost decal layer.
struct Decals {
  struct Burst {
    BurstArea area;
    Fx type;
    double count;
    TypeChanges changes;
    rt::Random chance;  ///< the generator as it stood, so that a replay scatters alike
  };
  std::vector<Burst> SurfPartCache;
};
inline Decals& decals() { return run_state<Decals>(); }
/// Fires the recorded bursts again, newest first. None of their particles lives 100 steps.
void replay_decals();

/// Makes the systems and the effect types.
void particle_system_init();
/// Empties every system.
void particle_system_reset();
/// Advances the systems by this frame's whole ticks.
void Particle_Step();

/// Makes the air waver over a room point, unless time stands still.
void shimmer(Vec2 at, Fx haze = Fx::heat_haze, int count = 1);
/// Sparks that fly back from the point `distance` along `angle`.
void line_blast(Vec2 from, double angle, double distance);
/// One particle in every twelfth degree.
void Burst_Ring(Psys system, const BurstArea& area);

enum class PathSpread { even, middle, ends };

/// Particles strewn along a path.
struct PathBurst {
  Psys system;
  Fx type;
  double count = 1;  ///< a fraction is the chance of one more
  double radius = 0;
  Vec2 origin;
  Vec2 scale{1, 1};
  PathSpread spread = PathSpread::even;
};
void emitter_path_burst(const rt::Path& path, const PathBurst& burst);
/// Leaves out what would fall well outside the view.
void emitter_path_burst_in_view(const rt::Path& path, const PathBurst& burst);
/// Whole particles only, exactly on the path.
void emitter_path_points(const rt::Path& path, PathBurst burst);

}  // namespace mv
