/*
 * Moves an instance one step towards a goal, round what stands in the way. It goes straight to a
 * goal within reach, and otherwise tries bearings farther and farther from the goal's. True means
 * that the goal is reached; a step on the way and a blocked one both give false.
 */
#include "runtime/paths/potential_step.h"

#include "runtime/collision/collisions.h"

namespace rt {

bool potential_step(Instance& self, Vec2 goal, double length, const Target& obstacles,
                    const Steering& steering) {
  const Vec2 here = self.position();
  if (here == goal) return true;
  if (length <= 0) return false;
  const auto is_free = [&](Vec2 at) { return !place_meeting(self, at, obstacles); };
  const double bearing = direction_to(here, goal);
  const double remaining = distance(here, goal);

  if (remaining <= length) {
    if (!is_free(goal)) return false;
    self.direction = bearing;
    self.move_to(goal);
    return true;
  }

  // What lies beyond the goal is not in the way.
  const double sight = std::min(length * steering.look_ahead, remaining);
  const auto try_step = [&](double direction) {
    if (std::abs(turn_between(self.direction, direction)) > steering.max_turn) return false;
    const Vec2 way = along(direction);
    // Two places are tested, not the stretch between them: with a length of 4 and a look ahead of
    // 3, those 12 and 4 pixels away.
    if (!is_free(here + way * sight) || !is_free(here + way * length)) return false;
    self.direction = direction_to({}, way);
    self.move_by(way * length);
    return true;
  };

  constexpr double half_turn = 180;
  if (try_step(bearing)) return false;
  // At least 1 degree, or a step of 0 would never end the loop. A step of 30 tries 30 to 150 on
  // both sides.
  const double look_step = std::max(1.0, steering.look_step);
  for (double veer = look_step; veer < half_turn; veer += look_step) {
    if (try_step(bearing - veer) || try_step(bearing + veer)) return false;
  }
  if (steering.turn_on_spot) {
    self.direction = std::fmod(self.direction + steering.max_turn, 2 * half_turn);
  }
  return false;
}

}  // namespace rt
