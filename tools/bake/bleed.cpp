/*
 * Gives each fully transparent pixel the mean colour of its visible neighbours while its alpha
 * stays 0, so that filtering at an edge blends in no foreign colour. Reading the source and
 * writing to a copy keeps the colour from spreading further than one pixel.
 */
#include "bake/bleed.h"

namespace bake {
namespace {

Rgba bled_pixel(const Picture& picture, int x, int y) {
  int red = 0, green = 0, blue = 0, count = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const Rgba neighbour = picture.get(x + dx, y + dy);
      if (neighbour.a == 0) continue;
      red += neighbour.r;
      green += neighbour.g;
      blue += neighbour.b;
      ++count;
    }
  }
  // Without a visible neighbour the pixel stays as it was, which also avoids dividing by zero.
  if (count == 0) return picture.at(x, y);
  const auto mean = [count](int sum) { return static_cast<std::uint8_t>(sum / count); };
  return {mean(red), mean(green), mean(blue), 0};
}

}  // namespace

Picture bled(const Picture& picture) {
  Picture result = picture;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.at(x, y).a == 0) result.at(x, y) = bled_pixel(picture, x, y);
    }
  }
  return result;
}

}  // namespace bake
