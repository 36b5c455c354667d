#pragma once

#include <array>
#include <optional>
#include <span>

#include "runtime/collision/probe.h"
#include "runtime/data/grid.h"

namespace rt {

class BitMask;
struct Sprite;

/// A mask placed in the room. Tests are exact: the probe is carried into the mask's own pixels and
/// scanned row by row, so their cost depends on the mask's resolution, not on its scale.
class Shape {
 public:
  /// None when the instance has no mask, or one without area.
  static std::optional<Shape> of(const Instance& instance, Vec2 at);
  static std::optional<Shape> of(const Instance& instance) {
    return of(instance, instance.position());
  }

  const Rect& bounds() const { return bounds_; }
  /// Its bounding box, all solid.
  Shape boxed() const;

  bool meets(Vec2 point) const { return meets(Line{point, point}); }
  bool meets(const Line& line) const;
  bool meets(const Circle& circle) const;
  bool meets(const Rect& area) const;
  bool meets(const Shape& other) const;

 private:
  using Quad = std::array<Vec2, 4>;

  Shape() = default;
  Shape(const Instance& instance, const Sprite& sprite, Vec2 at);

  bool is_upright_box() const { return !mask_ && sine_ == 0; }
  Vec2 to_room(Vec2 pixel) const;
  /// The offset from the shape's position, with its turn undone.
  Vec2 unturned(Vec2 point) const;
  Vec2 to_pixels(Vec2 point) const { return unturned(point) / scale_ + origin_; }
  Quad to_room(const Rect& pixels) const;
  Quad to_pixels(Quad quad) const;

  bool meets(const Quad& quad) const;
  /// Whether any of its runs of solid pixels meets `other`.
  bool any_run_meets(const Shape& other) const;
  /// Whether any solid pixel lies in `extent(top, bottom)` for some band of the rows given.
  template <class Extent>
  bool scan(const Rect& pixels, bool edges_count, Extent extent) const;

  const BitMask* mask_ = nullptr;  ///< null: all of `box_` is solid
  Region box_;
  Vec2 position_;
  Vec2 origin_;
  Vec2 scale_{1, 1};
  double cosine_ = 1;
  double sine_ = 0;
  Rect bounds_;
};

/// Whether two boxes overlap or share an edge.
constexpr bool touches(const Rect& a, const Rect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

/// The box round some points, of which there is at least one.
Rect box_round(std::span<const Vec2> points);

}  // namespace rt
