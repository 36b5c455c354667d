#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace bake {

/// A colour whose alpha is not premultiplied. The default is clear.
struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Rgba&) const = default;
};

/// `top` laid over `bottom`.
Rgba over(Rgba top, Rgba bottom);

/// A rectangle of pixels, stored row by row from the top.
class Picture {
 public:
  Picture() = default;
  Picture(int width, int height, Rgba fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  const std::vector<Rgba>& pixels() const { return pixels_; }

  /// The point must be inside the picture.
  Rgba& at(int x, int y) { return pixels_[index(x, y)]; }
  const Rgba& at(int x, int y) const { return pixels_[index(x, y)]; }

  /// Clear outside the picture.
  Rgba get(int x, int y) const { return contains(x, y) ? at(x, y) : Rgba{}; }

  /// Lays a colour over one pixel; does nothing outside the picture.
  void plot(int x, int y, Rgba colour);

  /// Lays `source` over this picture with its top left corner at (x, y), clipped.
  void blit(const Picture& source, int x, int y);

  /// Every pixel becomes a square of `factor` by `factor`.
  Picture enlarged(int factor) const;

  bool operator==(const Picture&) const = default;

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba> pixels_;
};

/// Inclusive pixel edges.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Box&) const = default;
};

/// A sprite before it is packed. All its frames have one size.
struct Art {
  std::vector<Picture> frames = {};
  double origin_x = 0;
  double origin_y = 0;
  bool precise = false;          ///< Collides pixel by pixel.
  std::optional<Box> bbox = {};  ///< Absent: the box round the opaque pixels of all frames.
};

using Palette = std::map<char, Rgba>;

/// Finds a hand-drawn sprite or piece, and throws if there is none of that name.
using ArtLookup = std::function<const Art&(std::string_view name)>;

}  // namespace bake
