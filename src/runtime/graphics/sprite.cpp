/*
 * Packs a frame's solid pixels into bits for collision tests, and turns animation positions into
 * frame numbers.
 */
#include "runtime/graphics/sprite.h"

#include <algorithm>
#include <cmath>

namespace rt {

BitMask::BitMask(const Image& image, const Region& part)
    : width_(part.width()), words_(index(0, part.height()) / word_bits + 1) {
  for (int y = 0; y < part.height(); ++y) {
    for (int x = 0; x < width_; ++x) {
      if (image(part.x1 + x, part.y1 + y).alpha == 0) continue;
      const std::size_t bit = index(x, y);
      words_[bit / word_bits] |= std::uint64_t{1} << bit % word_bits;
      // Rows come top down, so the first solid pixel fixes `y1` and the latest sets `y2`.
      bounds_ = bounds_.empty()
                    ? Region{x, y, x, y}
                    : Region{std::min(bounds_.x1, x), bounds_.y1, std::max(bounds_.x2, x), y};
    }
  }
}

int Sprite::wrap(double position) const {
  const int count = frame_count();
  if (position >= 0 && position < count) return static_cast<int>(position);
  if (count == 0 || !std::isfinite(position)) return 0;
  // `fmod` keeps the sign: with 4 frames, -0.5 floors to -1, stays -1 and becomes 3.
  const int remainder = static_cast<int>(std::fmod(std::floor(position), count));
  return remainder < 0 ? remainder + count : remainder;
}

}  // namespace rt
