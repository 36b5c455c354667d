/*
 * Stores painted sprites with their origins and provides the shading curves the painters share.
 */
#include "bake/painters/studio.h"

#include <algorithm>
#include <cmath>

namespace bake {

void Studio::add(std::string name, std::vector<Picture> frames, double origin_x, double origin_y) {
  // A name added twice keeps the later sprite.
  sprites[std::move(name)] = {
      .frames = std::move(frames), .origin_x = origin_x, .origin_y = origin_y};
}

void Studio::add_centred(std::string name, std::vector<Picture> frames) {
  // Measured before the frames are moved away, and on the first frame, whose centre serves them
  // all.
  const double x = frames.front().width() / 2.0;
  const double y = frames.front().height() / 2.0;
  add(std::move(name), std::move(frames), x, y);
}

std::uint8_t channel(double share) {
  return static_cast<std::uint8_t>(std::lround(255 * std::clamp(share, 0.0, 1.0)));
}

Rgba haze(double opacity) { return {255, 255, 255, channel(opacity)}; }

double ease(double from, double to, double value) {
  // `from` may exceed `to` for a falling curve: ease(2, 0, 0) is 1 and ease(2, 0, 2) is 0.
  const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// For example, 0.4 in 4 steps rounds 1.6 to 2 and gives 0.5.
double banded(double share, int steps) { return std::round(share * steps) / steps; }

}  // namespace bake
