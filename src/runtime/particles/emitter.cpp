#include "runtime/particles/emitter.h"

#include "runtime/random.h"

namespace rt {
namespace {

/// A bell curve over (-1, 1): the mean of three even draws.
double bell(Random& random) {
  constexpr int draws = 3;
  double sum = 0;
  for (int draw = 0; draw < draws; ++draw) sum += random.real(-1, 1);
  return sum / draws;
}

/// An offset from the centre, from -1 to 1.
double random_offset(Distribution distribution, Random& random) {
  return distribution == Distribution::gaussian ? bell(random) : random.real(-1, 1);
}

/// How far out a point lies: 0 at the centre and 1 on the outline.
double reach_of(Vec2 point, EmitterShape shape) {
  if (shape == EmitterShape::ellipse) return length(point);
  if (shape == EmitterShape::diamond) return std::abs(point.x) + std::abs(point.y);
  return std::max(std::abs(point.x), std::abs(point.y));
}

}  // namespace

Vec2 EmitterRegion::random_point(Random& random) const {
  Vec2 point;
  do {
    point.x = random_offset(distribution, random);
    point.y = shape == EmitterShape::line ? point.x : random_offset(distribution, random);
  } while (reach_of(point, shape) > 1);

  // The inverse keeps only the point's bearing, and lays the peak of the bell on the outline.
  const double reach = reach_of(point, shape);
  if (distribution == Distribution::inverse_gaussian && reach > 0) {
    point *= (1 - std::abs(bell(random))) / reach;
  }
  return box.centre() + point * box.size() / 2;
}

}  // namespace rt
