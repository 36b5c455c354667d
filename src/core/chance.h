#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/basics.h"
#include "runtime/random.h"

namespace mv {

// Each of these takes a fixed number of draws, so that seeded generation repeats. Rules pass the
// generator they work with; event handlers leave it out and get the running game's.

/// A whole number from 0 to `most`, both included.
inline int rrandom(int most, rt::Random& random = rt::rng()) { return random.whole(most); }

/// Uniform in [-reach, reach).
inline double drandom(double reach, rt::Random& random = rt::rng()) {
  return random.real(2 * reach) - reach;
}

/// `drandom` on each axis, x first.
inline Vec2 scatter(double reach, rt::Random& random = rt::rng()) {
  const double x = drandom(reach, random);
  return {x, drandom(reach, random)};
}

/// In (-reach, reach), densest at 0. Two draws.
inline double srandom(double reach, rt::Random& random = rt::rng()) {
  const double first = random.real(reach);
  return first - random.real(reach);
}

/// True one time in `odds`.
inline bool risk(int odds, rt::Random& random = rt::rng()) { return random.whole(odds - 1) == 0; }

/// A fraction of a percent counts for nothing.
inline bool random_percent(double percent, rt::Random& random = rt::rng()) {
  return std::ceil(random.real(100)) <= std::clamp(percent, 0.0, 100.0);
}

template <class T>
T pick(std::initializer_list<T> values, rt::Random& random = rt::rng()) {
  return random.choose(values);
}

/// Like `pick`, but by shuffling.
template <class T>
T random_custom(std::initializer_list<T> values, rt::Random& random = rt::rng()) {
  std::vector<T> shuffled(std::rbegin(values), std::rend(values));
  random.shuffle(shuffled);
  return shuffled.front();
}

/// Shows a random frame of its sprite.
void rindex(rt::Instance& self);

/// Capitals and Latin-1 signs: a name that matches no other.
std::string random_string(int length, rt::Random& random = rt::rng());

}  // namespace mv
