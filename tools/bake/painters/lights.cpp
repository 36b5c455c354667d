// Soft white discs, which the game tints.

#include <cmath>

#include "bake/painters/subjects.h"

namespace bake {
namespace {

/// The opacity is (1 - r²) to the power `tightness`: the higher, the smaller the bright core.
Picture disc(int size, double tightness) {
  const double radius = size / 2.0;
  return paint(size, size, [&](int x, int y) {
    const double r = std::hypot(x + 0.5 - radius, y + 0.5 - radius) / radius;
    return haze(r < 1 ? std::pow(1 - r * r, tightness) : 0);
  });
}

}  // namespace

void paint_lights(Studio& studio) {
  studio.add_centred("light_spr", {disc(384, 1.8)});
  studio.add_centred("fx_soft_disc_spr", {disc(64, 2)});
  studio.add_centred("fx_soft_disc_dense_spr", {disc(64, 0.8)});
  studio.add_centred("fx_glow_spr", {disc(32, 3)});
}

}  // namespace bake
