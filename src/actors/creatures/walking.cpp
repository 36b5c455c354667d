// Paths, and the step along them.

#include "actors/creatures/entity.h"
#include "actors/creatures/offscreen.h"
#include "core/dungeon.h"
#include "core/numbers.h"
#include "runtime/collision/collisions.h"
#include "runtime/paths/potential_step.h"
#include "runtime/random.h"

namespace mv {

void Mind::follow(rt::Path path, int next_point) {
  mpath = std::move(path);
  mpath_active = PathKind::grid;
  mpath_target_point = next_point;
}

bool in_clear_line(Vec2 from, Vec2 to) { return !hits(rt::Line{from, to}, Obj::back_controller); }

namespace {

// A sight line ends at the thing itself, so a thing that counts as a wall would otherwise block
// every look at it.
rt::Target in_the_way_of(const rt::Instance& thing) {
  return rt::Target(Obj::back_controller).except(&thing);
}

// The box spans the thing and all its onlookers, so each line between them lies inside it.
// Sightlines collects its walls from this box once, and seen_from is therefore meant for the
// onlookers given to the constructor.
rt::Rect box_round(const rt::Instance& thing, std::span<const entity* const> onlookers) {
  std::vector<Vec2> places{thing.position()};
  for (const entity* onlooker : onlookers) places.push_back(onlooker->position());
  return rt::box_round(places);
}

}  // namespace

bool in_sight(const rt::Instance& self, const rt::Instance& thing) {
  return !hits(rt::Line{self.position(), thing.position()}, in_the_way_of(thing));
}

Sightlines::Sightlines(const rt::Instance& thing, std::span<const entity* const> onlookers)
    : thing_(&thing), walls_(box_round(thing, onlookers), in_the_way_of(thing)) {}

bool Sightlines::seen_from(const rt::Instance& onlooker) const {
  return !walls_.hits(rt::Line{onlooker.position(), thing_->position()});
}

void step_toward(entity& self, Vec2 goal) {
  constexpr rt::Steering steering{.max_turn = 45, .look_step = 10, .look_ahead = 3};
  potential_step(self, goal, self.espeed * time_factor(), Obj::obstacle_basic, steering);
  self.face_direction(self.direction);
}

// Replaces any path, even a grid path under way, with a single point at the goal, and adds to the
// time spent chasing.
void enemy_chase(entity& self, Vec2 goal) {
  Mind& mind = self.mind;
  mind.mpath.clear();
  mind.mpath.add(goal);
  mind.mpath_active = PathKind::straight;
  mind.mpath_target_point = 0;
  mind.overchased += time_factor();
}

void Path_To(entity& self, Vec2 goal) {
  // A grid path is walked to its end before another is sought. When no path is found, the mind
  // keeps what it had.
  if (self.mind.mpath_active == PathKind::grid) return;
  if (auto path = dungeon().MPGrid.find_path(self.position(), goal)) {
    self.mind.follow(std::move(*path));
  }
}

void Wander(entity& self) {
  const std::vector<Cell>& rooms = offscreen().clockwork_rogue_mains;
  if (self.mind.mpath_active == PathKind::grid || rooms.empty()) return;
  Path_To(self, centre_of(rt::rng().element(rooms)));
}

void Move_Step(entity& self) {
  constexpr double near_enough = 5.5;
  Mind& mind = self.mind;
  // A reference, so advancing or resetting it below changes the mind's own waypoint.
  int& index = mind.mpath_target_point;
  // Catches an empty path too, before any point is read.
  if (index >= mind.mpath.size()) {
    mind.mpath_active = PathKind::none;
    return;
  }

  step_toward(self, mind.mpath[index]);
  const double full_speed = self.GS(Stat::speed);
  // At half of full speed the walk plays at half its rate. A full speed of zero would otherwise be
  // divided by.
  const double pace = full_speed > 0 ? self.espeed / full_speed : 0;
  self.image_speed = pace * walk_frames_per_tick * time_factor();

  const auto distance_to = [&](int point) { return distance(self.position(), mind.mpath[point]); };
  const bool last = index + 1 == mind.mpath.size();
  // A creature that is already as near to the next point moves on and does not turn back: at 8
  // from this point and 7 from the next, it advances although 8 is beyond `near_enough`. `last` is
  // tested first because there is no next point to measure then.
  const bool overtaken = !last && distance_to(index + 1) <= distance_to(index);
  if (distance_to(index) >= near_enough && !overtaken) return;
  ++index;
  if (!last) return;
  mind.mpath.clear();
  // With no path active, Path_To and Wander are free to choose a new one.
  mind.mpath_active = PathKind::none;
  index = 0;
  self.image_speed = 0;
}

}  // namespace mv
