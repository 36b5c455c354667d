// The wall of fire behind the graves of the game-over screen.

#include <cmath>

#include "bake/painters/subjects.h"

namespace bake {
namespace {

constexpr int width = 200, height = 48;

/// Above 0 is fire, and 1 is white heat. The fire stands taller at the sides, clear of the title.
double heat(int x, int y, double phase) {
  const double rise = height - y;
  const double sway = x + rise / 14 * std::sin(rise * 0.3 - 2 * phase + x * 0.11);
  const double tongues = 1 - std::abs(std::sin(sway * 0.24 + 1.1 * std::sin(sway * 0.083)));
  const double surge = std::sin(sway * 0.41 + rise * 0.2 - phase) * std::sin(sway * 0.13 + phase);
  const double side = std::abs(x - width / 2.0) / (width / 2.0);
  // The second factor stays between 0.6 and 1.42, as `tongues` runs from 0 to 1 and `surge` from
  // -1 to 1. Flames thus reach at most 28.4 pixels in the middle and 46.9 at the sides, within the
  // 48 of the picture.
  const double reach = (20 + 13 * side * side) * (0.8 + 0.42 * tongues + 0.2 * surge);
  return 1 - rise / reach;
}

void scatter_embers(Picture& picture, const Studio& studio, double phase) {
  constexpr int embers = 22;
  for (int i = 0; i < embers; ++i) {
    // Each ember starts 0.382 of a life after the one before, and `fmod` starts it afresh when its
    // life ends.
    const double age = std::fmod(phase / full_turn + i * 0.382, 1);
    const double x = (i * 73) % width + 2 * std::sin(full_turn * age + i);
    const double y = 20 + i % 3 * 4 - 20 * age;
    // An age below 1 gives an index from 0 to 3, so the colour changes with each quarter of a
    // life.
    picture.plot(static_cast<int>(x), static_cast<int>(y),
                 studio.colour("xwvB"[static_cast<int>(age * 4)]));
  }
}

}  // namespace

void paint_flames(Studio& studio) {
  constexpr std::string_view ramp = "ABCCvvwwxxyy";
  studio.add("game_over_flames_spr", loop(20, [&](double phase) {
               Picture frame = paint(width, height, [&](int x, int y) {
                 const double level = heat(x, y, phase);
                 // `rise` is at least 1, which keeps the level below 1 and the index inside the
                 // ramp: 0.5 gives index 6, a 'w'.
                 if (level > 0)
                   return studio.colour(ramp[static_cast<std::size_t>(level * ramp.size())]);
                 Rgba glow = studio.colour('A');
                 glow.a = channel(0.6 * banded(ease(0, 30, y), 6));
                 return glow;
               });
               scatter_embers(frame, studio, phase);
               const Picture& graves = studio.piece("game_over_graves");
               // Drawn last and flush with the bottom, so the graves stand in front of fire and
               // embers.
               frame.blit(graves, 0, height - graves.height());
               return frame;
             }));
}

}  // namespace bake
