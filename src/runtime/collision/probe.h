#pragma once

#include <variant>

#include "runtime/world/instances.h"

namespace rt {

struct Line {
  Vec2 from;
  Vec2 to;
};

struct Circle {
  Vec2 centre;
  double radius = 0;
};

/// An instance's mask, tried at some position. It never hits the instance itself.
struct Placed {
  Placed(const Instance& instance, Vec2 at) : instance(&instance), at(at) {}
  explicit Placed(const Instance& instance) : Placed(instance, instance.position()) {}

  const Instance* instance;
  Vec2 at;
};

/// What a query tests with: a point, a line, a circle, a rectangle (its corners in any order) or a
/// mask. A mask holds its left and top edges but not the others, so neighbours do not overlap.
using Probe = std::variant<Vec2, Line, Circle, Rect, Placed>;

/// What a query looks for: a type with its descendants, one instance, or everything solid.
struct Target {
  constexpr Target(ObjectId type) : type(type) {}
  constexpr Target(const Instance& only) : only(&only) {}

  static constexpr Target solids(ObjectId type = any_object) {
    Target result(type);
    result.solid_only = true;
    return result;
  }
  constexpr Target except(const Instance* instance) const {
    Target result = *this;
    result.ignored = instance;
    return result;
  }
  /// Tests against bounding boxes, even where masks are precise.
  constexpr Target by_box() const {
    Target result = *this;
    result.precise = false;
    return result;
  }

  ObjectId type = any_object;
  const Instance* only = nullptr;
  const Instance* ignored = nullptr;
  bool solid_only = false;
  bool precise = true;
};

}  // namespace rt
