#pragma once

#include <cstdint>

#include "core/basics.h"
#include "runtime/data/value.h"

namespace mv {

/// Cosine and negated sine of the angle's whole degrees. Any angle will do.
double xvector(double angle);
double yvector(double angle);
/// Both at once: the unit step along an angle's whole degrees.
inline Vec2 unit_vector(double angle) { return {xvector(angle), yvector(angle)}; }

/// Into [0, 360], keeping fractions. Negative multiples of 360 give 360.
double wrap360(double angle);
/// Rounds, then corrects by `high + 1` at most once each way.
int wrap(double value, int low, int high);
/// Whole values cycle through `low` to `high` inclusive, fractions continuously between them.
double wrapmodu(double value, double low, double high);

/// Eases toward `to` by `share` a tick, whatever the frame rate.
double dlerp(double from, double to, double share, double ticks);
Vec2 dlerp(Vec2 from, Vec2 to, double share, double ticks);
/// A plain blend that halves what is left once it is below `threshold`.
double custom_lerp(double from, double to, double share, double threshold);
/// The turn to make this step toward `target`, at most `limit` degrees either way.
double ease_towards_direction(double current, double target, double limit, double lag);

struct Motion {
  double direction = 0;
  double length = 0;
};
Motion add_vector(Motion a, Motion b);

/// The squared distance.
constexpr double pdistance(Vec2 a, Vec2 b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}
/// Cantor's pairing: a different number for every pair of naturals.
constexpr std::int64_t CPairing(std::int64_t a, std::int64_t b) {
  return (a + b) * (a + b + 1) / 2 + b;
}
double Fib(int n);
/// The experience needed for a level, on a curve that doubles every seven levels.
double r_formula(int level);

template <class T, class... Candidates>
constexpr bool multi_check(const T& value, const Candidates&... candidates) {
  return ((value == candidates) || ...);
}
template <class T>
constexpr bool multicheck(const T& value, const T& a, const T& b, const T& c, const T& d) {
  return multi_check(value, a, b, c, d);
}
/// `high` is left out.
constexpr bool range(double value, double low, double high) { return low <= value && value < high; }
/// Chooses by a stored number.
template <class T>
constexpr T iff(double condition, T when_true, T when_false) {
  return rt::is_true(condition) ? when_true : when_false;
}
inline rt::Value unundefine(const rt::Value& value) { return value.is_absent() ? 0 : value; }

}  // namespace mv
