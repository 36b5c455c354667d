/*
 * Provides the arithmetic for angles, wrapping, easing and levelling. Direction vectors come from
 * a table built on first use and constant afterwards. `xvector` and `yvector` turn an angle into
 * an index through `entry_for`, which calls `wrap360` for finite angles outside the table.
 */
#include "core/numbers.h"

namespace mv {
namespace {

// Entries 0 to 361, so 360, which `wrap360` can return, has a slot of its own.
constexpr int table_size = 362;

struct DirectionTables {
  std::array<double, table_size> vector_x;
  std::array<double, table_size> vector_y;
};

DirectionTables Vectors_Init() {
  DirectionTables tables{};
  for (int degree = 0; degree < table_size; ++degree) {
    const Vec2 step = rt::along(degree);
    tables.vector_x[degree] = step.x;
    tables.vector_y[degree] = step.y;
  }
  return tables;
}

const DirectionTables& directions() {
  static const DirectionTables tables = Vectors_Init();
  return tables;
}

std::size_t entry_for(double angle) {
  if (range(angle, 0, table_size)) return static_cast<std::size_t>(angle);
  // Fractions are dropped: -30.5 wraps to 329.5 and reads entry 329. Infinity and NaN have no
  // valid conversion to an index, so they read entry 0.
  return std::isfinite(angle) ? static_cast<std::size_t>(wrap360(angle)) : 0;
}

/// The remainder that is never negative.
double modulo(double value, double period) { return value - std::floor(value / period) * period; }

}  // namespace

double xvector(double angle) { return directions().vector_x[entry_for(angle)]; }
double yvector(double angle) { return directions().vector_y[entry_for(angle)]; }

double wrap360(double angle) {
  return angle >= 0 ? std::fmod(angle, 360) : 360 - std::fmod(-angle, 360);
}

int wrap(double value, int low, int high) {
  int whole = rt::nearest_int(value);
  // With 0 to 9, -1 becomes 9 and 10 becomes 0, but 25 comes down no further than 15.
  if (whole < low) whole += high + 1;
  if (whole > high) whole -= high + 1;
  return whole;
}

double wrapmodu(double value, double low, double high) {
  if (value >= low && value <= high) return value;
  // From 0 to 9, the whole value 12 has period 10 and gives 2, while 12.5 has period 9 and gives
  // 3.5.
  const double period = high - low + (value == std::floor(value) ? 1 : 0);
  return period > 0 ? low + modulo(value - low, period) : low;
}

double dlerp(double from, double to, double share, double ticks) {
  // What is left shrinks by `1 - share` a tick: a share of 0.1 over 2 ticks covers 1 - 0.81 = 0.19
  // of the way.
  return rt::lerp(from, to, 1 - std::pow(1 - share, ticks));
}

Vec2 dlerp(Vec2 from, Vec2 to, double share, double ticks) {
  return rt::lerp(from, to, dlerp(0, 1, share, ticks));
}

double custom_lerp(double from, double to, double share, double threshold) {
  return rt::lerp(from, to, std::abs(from - to) < threshold ? 0.5 : share);
}

double ease_towards_direction(double current, double target, double limit, double lag) {
  // A turn of 40 with a lag of 0.5 asks for 20, which a limit of 10 cuts to 10.
  return std::clamp((1 - lag) * rt::turn_between(current, target), -limit, limit);
}

Motion add_vector(Motion a, Motion b) {
  const Vec2 sum = unit_vector(a.direction) * a.length + unit_vector(b.direction) * b.length;
  return {rt::direction_to({}, sum), rt::length(sum)};
}

double Fib(int n) { return rt::nearest(std::pow(std::numbers::phi, n) / std::sqrt(5.0)); }

double r_formula(int level) {
  constexpr double first_step = 300;
  constexpr double levels_to_double = 7;
  double sum = 0;
  for (int i = 1; i < level; ++i) {
    // Level 2 adds floor(1 + 331.2) = 332 and needs 83; level 1 adds nothing and needs 0.
    sum += std::floor(i + first_step * std::exp2(i / levels_to_double));
  }
  return std::floor(sum / 4);
}

}  // namespace mv
