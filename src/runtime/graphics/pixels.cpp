/*
 * Makes blank, cut-out and stretched pictures by copying single pixels, without blending them.
 */
#include "runtime/graphics/pixels.h"

#include <algorithm>

namespace rt {

Image blank_image(const Region& part) {
  return part.empty() ? Image() : Image(part.width(), part.height());
}

Image cut_out(const Image& image, const Region& part, int border) {
  if (part.empty()) return {};
  const Region taken = part.grown(border);
  Image copy = blank_image(taken);
  for (int y = 0; y < copy.height(); ++y) {
    // Clamping to `part` repeats its edge: columns 4 to 7 with a border of 1 read 4, 4, 5, 6, 7,
    // 7, and never the neighbouring art.
    const int row = std::clamp(taken.y1 + y, part.y1, part.y2);
    for (int x = 0; x < copy.width(); ++x) {
      copy(x, y) = image(std::clamp(taken.x1 + x, part.x1, part.x2), row);
    }
  }
  return copy;
}

Image resized(const Image& image, int width, int height) {
  Image result(width, height);
  if (image.empty()) return result;
  for (const Cell c : bounds_of(result)) {
    // Multiplying before the whole-number division keeps the steps even: 2 columns stretched to 4
    // read 0, 0, 1, 1.
    result(c.x, c.y) = image(c.x * image.width() / width, c.y * image.height() / height);
  }
  return result;
}

}  // namespace rt
