#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/data/grid.h"
#include "runtime/image.h"
#include "runtime/math.h"

namespace rt {

/// The area that a block of pixels covers.
constexpr Rect edges_of(const Region& pixels) {
  return {static_cast<double>(pixels.x1), static_cast<double>(pixels.y1), pixels.x2 + 1.0,
          pixels.y2 + 1.0};
}

/// Which pixels of a frame are solid, a bit each.
class BitMask {
 public:
  BitMask() = default;
  /// The pixels of `part` that are not wholly transparent.
  BitMask(const Image& image, const Region& part);

  /// False outside the mask.
  bool test(int x, int y) const {
    if (!bounds_.contains({x, y})) return false;
    const std::size_t bit = index(x, y);
    return (words_[bit / word_bits] >> bit % word_bits & 1) != 0;
  }
  /// The box round the solid pixels; empty when there is none.
  const Region& bounds() const { return bounds_; }

 private:
  static constexpr std::size_t word_bits = 64;

  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

  int width_ = 0;
  Region bounds_;
  std::vector<std::uint64_t> words_;
};

struct SpriteFrame {
  static constexpr int no_atlas = -1;

  std::shared_ptr<const Image> image;  ///< an atlas, or a picture of the frame's own
  Region part;                         ///< where the frame lies in `image`
  int atlas = no_atlas;
  BitMask mask;  ///< empty unless the sprite is precise
};

/// Frames of one size. Backgrounds, tile sheets, fonts and palettes are sprites too.
struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  Vec2 origin;
  bool precise = false;
  Region bbox;  ///< the collision box, in pixels from the frame's top-left corner
  std::vector<SpriteFrame> frames;

  Vec2 size() const { return {static_cast<double>(width), static_cast<double>(height)}; }
  int frame_count() const { return static_cast<int>(frames.size()); }

  /// The frame that an animation position shows: rounded down, and wrapping both ways.
  int wrap(double position) const;
  /// Only for a sprite that has frames.
  const SpriteFrame& frame(double position) const { return frames[wrap(position)]; }
  /// Null when the whole collision box is solid.
  const BitMask* mask(double position) const { return precise ? &frame(position).mask : nullptr; }
};

}  // namespace rt
