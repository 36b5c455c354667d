#include "runtime/collision/movement.h"

#include "runtime/collision/collisions.h"

namespace rt {
namespace {

/// An instance trying out positions among obstacles.
struct Walker {
  const Instance& self;
  const Target& obstacles;

  bool blocked_at(Vec2 at) const { return place_meeting(self, at, obstacles); }

  /// The first free position from where it stands along the unit vector, or the one at `reach`.
  Vec2 first_free(Vec2 heading, double reach) const {
    double gone = 0;
    while (gone < reach && blocked_at(self.position() + heading * gone)) ++gone;
    return self.position() + heading * std::min(gone, reach);
  }

  /// The last free position before an obstacle, or the one at `reach`.
  Vec2 last_free(Vec2 heading, double reach) const {
    double gone = 0;
    while (gone < reach) {
      const double next = std::min(gone + 1, reach);
      if (blocked_at(self.position() + heading * next)) break;
      gone = next;
    }
    return self.position() + heading * gone;
  }

  /// The unit vector away from the obstacles at `contact`, found as the mean of the free
  /// directions on a small ring. It is zero when no side is freer than another.
  Vec2 normal_at(Vec2 contact) const {
    constexpr int samples = 16;
    constexpr double least_lean = 0.01;
    for (const double radius : {2.0, 4.0, 8.0, 16.0}) {
      Vec2 sum;
      for (int sample = 0; sample < samples; ++sample) {
        const Vec2 way = along((sample + 0.5) * 360 / samples);
        if (!blocked_at(contact + way * radius)) sum += way;
      }
      if (length(sum) > least_lean) return sum / length(sum);
    }
    return {};
  }
};

double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

bool bounce(Instance& self, const Target& obstacles) {
  const Walker walker{self, obstacles};
  if (walker.blocked_at(self.position())) {
    const Vec2 back = self.previous - self.position();
    if (back != Vec2{}) self.move_to(walker.first_free(back / length(back), length(back)));
  } else if (!walker.blocked_at(self.position() + self.velocity())) {
    return false;
  }

  const double forwards = self.speed < 0 ? -1 : 1;
  const Vec2 heading = along(self.direction, forwards);
  const Vec2 contact = walker.last_free(heading, std::abs(self.speed));
  const Vec2 normal = walker.normal_at(contact);
  const double approach = dot(heading, normal);
  const bool stuck = walker.blocked_at(contact);
  if (stuck && approach > 0) return true;  // on its way out already

  Vec2 rebound = heading - normal * (2 * approach);
  const bool cornered = !stuck && walker.blocked_at(contact + rebound);
  if (approach >= 0 || cornered) rebound = -heading;
  self.direction = direction_to({}, rebound * forwards);
  return true;
}

void move_outside(Instance& self, double direction, double reach, const Target& obstacles) {
  self.move_to(Walker{self, obstacles}.first_free(along(direction), reach));
}

void move_to_contact(Instance& self, double direction, double reach, const Target& obstacles) {
  const Walker walker{self, obstacles};
  if (!walker.blocked_at(self.position())) self.move_to(walker.last_free(along(direction), reach));
}

}  // namespace rt
