// What closes in from the sides of the screen. All of it is white, for the game to tint.

#include <algorithm>
#include <cmath>

#include "bake/painters/subjects.h"

namespace bake {
namespace {

constexpr int width = 200, height = 120;

/// Thin enough to leave the HUD beneath it alone.
Picture border() {
  return paint(width, height, [](int x, int y) {
    const int across = std::min(x, width - 1 - x);
    const int down = std::min(y, height - 1 - y);
    return haze(0.3 * std::max(ease(2, 0, std::min(across, down)), ease(5, 0, across + down)));
  });
}

/// Tendrils that reach further in as `madness` goes from 0 to 1. The middle always stays clear.
Picture tendrils(double madness) {
  return paint(width, height, [&](int x, int y) {
    const double u = (x + 0.5) / (width / 2.0) - 1;
    const double v = (y + 0.5) / (height / 2.0) - 1;
    const double r = std::cbrt(std::abs(u * u * u) + std::abs(v * v * v));
    const double angle = std::atan2(v, u) + 0.07 * std::sin(13 * r + 5 * madness);
    const double spike = 1 - std::abs(std::sin(9 * angle + std::sin(5 * angle)));
    const double reach = 1.2 - madness * (0.48 + spike * (0.26 + 0.08 * std::sin(7 * angle)));
    const double depth = r > reach ? 0.25 + 0.75 * ease(0, 0.5, r - reach) : 0;
    return haze(0.55 * std::sqrt(madness) * banded(depth, 4));
  });
}

}  // namespace

void paint_screen_edges(Studio& studio) {
  studio.add("screen_border_bg", {border()});
  studio.add("sanity_overlay_spr", sweep(101, tendrils));
  const Picture bar(width, 20, haze(1));
  studio.add("cinema_bar_spr", {bar, bar}, 0, 10);
}

}  // namespace bake
