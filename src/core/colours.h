#pragma once

#include <span>

#include "core/basics.h"

namespace mv {

/// The entries of `colors`.
enum class Hue {
  blood,
  gold,
  earth,
  mountain,
  deep_forest,
  forest,
  dry_forest,
  light_forest,
  sea,
  town,
  road,
  pale_road,
  curse,
  body_text,
};

constexpr EnumArray<Hue, Colour, 14> Colors_Init() {
  using rt::rgb;
  return {{rgb(150, 0, 24), rgb(255, 200, 0), rgb(100, 80, 55), rgb(60, 55, 50), rgb(20, 50, 20),
           rgb(30, 80, 30), rgb(150, 150, 80), rgb(60, 110, 55), rgb(30, 40, 60), rgb(127, 80, 30),
           rgb(180, 180, 110), rgb(200, 200, 130), rgb(150, 30, 30), rgb(150, 150, 150)}};
}
inline constexpr auto colors = Colors_Init();

/// The magic core's tint.
inline constexpr Colour new_color1 = rt::rgb(50, 150, 255);

/// A dark colour paled until text in it can be read on the dungeon's black.
Colour legible(Colour colour);

/// The colour that stands for a direction in the distortion layer.
Colour direction_color(double direction);
/// Red and blue follow the sine and cosine of `a`, green the cosine of `b`.
Colour idc(double a, double b);
/// The colour `share` of the way along a ramp of two or more.
Colour merge_colors(std::span<const Colour> ramp, double share);

}  // namespace mv
