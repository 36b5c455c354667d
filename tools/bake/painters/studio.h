#pragma once

#include <map>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/picture.h"

namespace bake {

inline constexpr double full_turn = 2 * std::numbers::pi;

/// What a painter works with, and where it leaves its sprites.
struct Studio {
  const Palette& palette;
  const ArtLookup& px;
  std::map<std::string, Art> sprites = {};

  Rgba colour(char key) const { return palette.at(key); }
  const Picture& piece(std::string_view name) const { return px(name).frames.front(); }

  void add(std::string name, std::vector<Picture> frames, double origin_x = 0, double origin_y = 0);
  void add_centred(std::string name, std::vector<Picture> frames);
};

/// A picture whose pixel (x, y) is `shade(x, y)`.
template <typename Shade>
Picture paint(int width, int height, Shade shade) {
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.at(x, y) = shade(x, y);
  }
  return picture;
}

/// `count` frames from `draw(progress)`, where progress runs from 0 to exactly 1.
template <typename Draw>
std::vector<Picture> sweep(int count, Draw draw) {
  std::vector<Picture> frames;
  frames.reserve(count);
  for (int i = 0; i < count; ++i) frames.push_back(draw(i / (count - 1.0)));
  return frames;
}

/// `count` frames from `draw(phase)`, where the phase stops one step short of a full turn.
template <typename Draw>
std::vector<Picture> loop(int count, Draw draw) {
  std::vector<Picture> frames;
  frames.reserve(count);
  for (int i = 0; i < count; ++i) frames.push_back(draw(full_turn * i / count));
  return frames;
}

/// A share from 0 to 1 as a colour channel; values outside are clamped.
std::uint8_t channel(double share);

/// White with the given opacity.
Rgba haze(double opacity);

/// Rises smoothly from 0 at `from` to 1 at `to`.
double ease(double from, double to, double value);

/// Rounds a share to one of `steps` equal steps, which turns a gradient into flat bands.
double banded(double share, int steps);

}  // namespace bake
