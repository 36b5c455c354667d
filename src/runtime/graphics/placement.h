#pragma once

#include <array>

#include "runtime/math.h"

namespace rt {

/// Takes points of a picture to where they are drawn: scaled, then turned, then moved to `at`.
class Placement {
 public:
  Placement(Vec2 at, Vec2 scale, double angle) : at_(at) {
    const Vec2 right = angle == 0 ? Vec2{1, 0} : along(angle);
    across_ = right * scale.x;
    down_ = Vec2{-right.y, right.x} * scale.y;
  }

  Vec2 operator()(Vec2 p) const { return at_ + across_ * p.x + down_ * p.y; }
  /// The corners, clockwise from the top-left one.
  std::array<Vec2, 4> operator()(const Rect& r) const {
    const Placement& place = *this;
    return {place(Vec2{r.left, r.top}), place(Vec2{r.right, r.top}), place(Vec2{r.right, r.bottom}),
            place(Vec2{r.left, r.bottom})};
  }

 private:
  Vec2 at_;
  Vec2 across_;
  Vec2 down_;
};

}  // namespace rt
