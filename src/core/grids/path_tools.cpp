/*
 * Tests straight routes against a blocked-cell grid and moves an instance around obstacles. The
 * line tests sample points along the route and differ in whether they look up one cell or a square
 * of cells. The room tests compare a point with the current room's bounds.
 */
#include "core/grids/path_tools.h"

#include "runtime/world/world.h"

namespace mv {
namespace {

// Rounds down, not towards zero, so -0.5 falls in cell -1 and not in cell 0.
Cell whole(Vec2 point) { return {rt::floor_int(point.x), rt::floor_int(point.y)}; }

template <class Blocked>
bool walk_meets(Vec2 from, Vec2 to, Blocked blocked) {
  constexpr double stride = 2;
  const Vec2 step = rt::along(rt::direction_to(from, to), stride);
  // The start is sampled but the end is not: a distance of 9 gives 4 samples, at 0, 2, 4 and 6.
  // Below 2 there are none, and the answer is false.
  const int steps = rt::floor_int(rt::distance(from, to) / stride);
  for (int taken = 0; taken < steps; ++taken) {
    if (blocked(from + step * taken)) return true;
  }
  return false;
}

}  // namespace

bool mp_grid_get_region(const rt::PathGrid& paths, Cell first, Cell end) {
  // `end` is exclusive, while a `Region` includes its far edge, hence the - 1.
  for (const Cell cell : Region{first.x, first.y, end.x - 1, end.y - 1}) {
    if (paths.is_blocked(cell)) return true;
  }
  return false;
}

bool mp_collision_line(const rt::PathGrid& paths, Vec2 from, Vec2 to) {
  return walk_meets(from, to, [&](Vec2 point) { return paths.is_blocked(whole(point)); });
}

bool mp_collision_line_width(const rt::PathGrid& paths, Vec2 from, Vec2 to, double width) {
  const Vec2 reach{width / 2, width / 2};
  return walk_meets(from, to, [&](Vec2 point) {
    return mp_grid_get_region(paths, whole(point - reach), whole(point + reach));
  });
}

void smart_check_move(rt::Instance& self, const rt::PathGrid& solids, Vec2 step, Vec2 target) {
  constexpr double slack = 8;
  const auto try_move = [&](Vec2 by) {
    const bool is_free = solids.is_free(whole(self.position() + by));
    // The move takes effect at once, so later attempts in the same call start from the new place.
    if (is_free) self.move_by(by);
    return is_free;
  };
  if (try_move(step)) return;
  if (!try_move({step.x, 0})) {
    // When the sideways part is blocked, a one-unit nudge is tried across it. For a target at y
    // 100, down is tried below 108 and up above 92, so between them both are tried.
    if (self.y < target.y + slack) try_move({0, 1});
    if (self.y > target.y - slack) try_move({0, -1});
  }
  if (!try_move({0, step.y})) {
    if (self.x < target.x + slack) try_move({1, 0});
    if (self.x > target.x - slack) try_move({-1, 0});
  }
}

bool outside_room(Vec2 point) { return outside_generation(point, 0); }

bool outside_generation(Vec2 point, double margin) {
  // A positive margin shrinks the room: with 16, a point 10 inside the edge already counts as
  // outside.
  return !rt::world().room().bounds().grown(-margin).contains(point);
}

}  // namespace mv
