#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <numbers>

namespace rt {

/// A point or an offset in pixels. The y axis points down.
struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2& operator+=(Vec2 by) { return *this = *this + by; }
  constexpr Vec2& operator-=(Vec2 by) { return *this = *this - by; }
  constexpr Vec2& operator*=(double by) { return *this = *this * by; }

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator*(double k, Vec2 a) { return a * k; }
  friend constexpr Vec2 operator/(Vec2 a, double k) { return {a.x / k, a.y / k}; }
  /// Axis by axis, as when scaling.
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
};

/// An upright rectangle in pixels, by its edges.
struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Rect at(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
  }
  static constexpr Rect around(Vec2 centre, Vec2 reach) { return at(centre - reach, reach * 2); }
  static constexpr Rect between(Vec2 from, Vec2 to) { return {from.x, from.y, to.x, to.y}; }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Vec2 corner() const { return {left, top}; }
  constexpr Vec2 size() const { return {width(), height()}; }
  constexpr Vec2 centre() const { return corner() + size() / 2; }
  constexpr Rect grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
  constexpr Rect moved(Vec2 by) const { return at(corner() + by, size()); }

  /// Edges included.
  constexpr bool contains(Vec2 p) const {
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  }
  /// Edges left out.
  constexpr bool surrounds(Vec2 p) const {
    return p.x > left && p.x < right && p.y > top && p.y < bottom;
  }
  /// Sharing only an edge does not count.
  constexpr bool overlaps(const Rect& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// The one rounding: to the nearest whole number, halves to even.
inline double nearest(double value) { return std::nearbyint(value); }
inline Vec2 nearest(Vec2 p) { return {nearest(p.x), nearest(p.y)}; }
inline int nearest_int(double value) { return static_cast<int>(nearest(value)); }
inline int floor_int(double value) { return static_cast<int>(std::floor(value)); }

/// A condition on a stored number.
constexpr bool is_true(double value) { return value > 0.5; }

constexpr double sign(double value) { return (value > 0) - (value < 0); }
constexpr double lerp(double from, double to, double share) { return from + (to - from) * share; }
constexpr Vec2 lerp(Vec2 from, Vec2 to, double share) { return from + (to - from) * share; }

constexpr double radians(double angle) { return angle * (std::numbers::pi / 180); }
constexpr double degrees(double angle) { return angle * (180 / std::numbers::pi); }

inline double length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline double distance(Vec2 from, Vec2 to) { return length(to - from); }

/// Degrees counterclockwise from the right, in [0, 360); 0 between equal points.
inline double direction_to(Vec2 from, Vec2 to) {
  const double angle = degrees(std::atan2(from.y - to.y, to.x - from.x));
  return angle < 0 ? std::fmod(angle + 360, 360) : angle;
}

/// The offset `length` pixels along `angle`.
inline Vec2 along(double angle, double length = 1) {
  return {std::cos(radians(angle)) * length, -std::sin(radians(angle)) * length};
}

/// The shortest turn that takes `from` to `to`, in [-180, 180].
inline double turn_between(double from, double to) { return std::remainder(to - from, 360); }

}  // namespace rt
