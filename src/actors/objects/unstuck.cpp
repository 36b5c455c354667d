/*
 * Tests points on widening rings around a stuck instance and moves it to the first whole pixel
 * where it no longer meets back_controller. An instance that is already free, or that finds no
 * such spot, stays put.
 */
#include "actors/objects/unstuck.h"

#include "core/basics.h"
#include "core/objects.h"
#include "runtime/collision/collisions.h"

namespace mv {

void wall_unstuck(rt::Instance& self) {
  constexpr double farthest = 2 * cell_size, widening = 0.5;
  constexpr double first_directions = 7, most_directions = 32;
  const auto is_free = [&](Vec2 at) { return !place_meeting(self, at, Obj::back_controller); };
  if (is_free(self.position())) return;

  double directions = first_directions;
  // The step itself grows by 0.5 each ring, so the radii run 0.5, 1.5, 3, 5, 7.5 and on up to two
  // cells.
  for (double step = widening, radius = step; radius <= farthest; radius += step += widening) {
    for (double angle = 0; angle < 360; angle += 360 / directions) {
      const Vec2 spot = rt::nearest(self.position() + rt::along(angle, radius));
      if (is_free(spot)) return self.move_to(spot);
    }
    directions = std::min(directions * 1.5, most_directions);
  }
}

}  // namespace mv
