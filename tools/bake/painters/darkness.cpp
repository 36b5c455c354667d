// The drifting dark of the dungeon and of the title. Both are sums of waves that fit the picture a
// whole number of times, so they tile.

#include <cmath>

#include "bake/painters/subjects.h"

namespace bake {
namespace {

/// Billows between 0 and 1 over the unit square; it repeats with every full turn of `phase`.
double smoke(double u, double v, double phase) {
  const double x = full_turn * u;
  const double y = full_turn * v;
  const double curled_x = x + 0.45 * std::sin(2 * y + 1) + 0.12 * std::sin(5 * y + x + phase);
  const double curled_y = y + 0.35 * std::sin(2 * x + 4) + 0.1 * std::sin(5 * x - y - phase);
  return 0.5 + 0.2 * std::sin(curled_x + 2 * curled_y) +
         0.17 * std::sin(3 * curled_y - 2 * curled_x + 2) +
         0.13 * std::sin(3 * curled_x + 4 * curled_y + 5);
}

Picture mist(double phase) {
  constexpr int size = 128;
  constexpr Rgba tones[] = {{5, 4, 10, 255}, {7, 6, 13, 253}, {9, 8, 17, 251}, {12, 10, 21, 249}};
  return paint(size, size, [&](int x, int y) {
    return tones[std::lround(3 * smoke(1.0 * x / size, 1.0 * y / size, phase))];
  });
}

/// The colour is the light that gets through, and the alpha is the share that does not.
Picture title_darkness() {
  constexpr int width = 256, height = 473;
  return paint(width, height, [](int x, int y) {
    const double depth = 0.45 * ease(0.45, 0.95, smoke(1.0 * x / width, 1.0 * y / height, 0));
    return Rgba{channel(1 - 0.8 * depth), channel(1 - depth), channel(1 - 0.6 * depth),
                channel(depth + 0.02)};
  });
}

}  // namespace

void paint_darkness(Studio& studio) {
  studio.add("mist_spr", loop(32, mist));
  studio.add("title_darkness_bg", {title_darkness()});
}

}  // namespace bake
