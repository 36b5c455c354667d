/*
 * Draws by blending pixels one at a time, with blit going through plot so that whatever hangs over
 * an edge is dropped before the unchecked at is reached.
 */
#include "bake/picture.h"

namespace bake {

Rgba over(Rgba top, Rgba bottom) {
  if (top.a == 0) return bottom;
  if (top.a == 255 || bottom.a == 0) return top;
  // The early returns leave both alphas above 0, so total cannot be 0. Weights are alphas times
  // 255: alpha 128 on an opaque pixel gives 32640 + 32385 = 65025, which is stored as 255. Half
  // the divisor is added to round to the nearest.
  const int top_weight = top.a * 255;
  const int bottom_weight = bottom.a * (255 - top.a);
  const int total = top_weight + bottom_weight;
  const auto channel = [&](int upper, int lower) {
    return static_cast<std::uint8_t>((upper * top_weight + lower * bottom_weight + total / 2) /
                                     total);
  };
  return {channel(top.r, bottom.r), channel(top.g, bottom.g), channel(top.b, bottom.b),
          static_cast<std::uint8_t>((total + 127) / 255)};
}

Picture::Picture(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

void Picture::plot(int x, int y, Rgba colour) {
  if (contains(x, y)) at(x, y) = over(colour, at(x, y));
}

void Picture::blit(const Picture& source, int x, int y) {
  for (int row = 0; row < source.height(); ++row) {
    for (int column = 0; column < source.width(); ++column) {
      plot(x + column, y + row, source.at(column, row));
    }
  }
}

Picture Picture::enlarged(int factor) const {
  Picture result(width_ * factor, height_ * factor);
  for (int y = 0; y < result.height(); ++y) {
    for (int x = 0; x < result.width(); ++x) result.at(x, y) = at(x / factor, y / factor);
  }
  return result;
}

}  // namespace bake
