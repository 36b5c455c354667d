/*
 * Flies a boomerang along a grid path in three legs. An alarm lays the course, the outward leg
 * glides to its end, the back leg glides to its start, and the homing leg keeps laying new paths
 * to the thrower. The legs share mpath and progress_, and glide turns the progress into a
 * position. Without a thrower or a path it is destroyed.
 */
#include "actors/weapons/boomerang.h"

#include "actors/creatures/entity.h"
#include "core/dungeon.h"
#include "core/numbers.h"
#include "runtime/collision/collisions.h"

namespace mv {
namespace {

constexpr int set_out_alarm = 0;
constexpr double throw_distance = 60;
// The goal is only 60 away, so this leaves room for a way round corners but ends a throw that
// needs a longer detour.
constexpr double longest_way_out = 192;
constexpr double spin = 25;  // degrees a tick

// Shares of what is left of the path, per tick.
constexpr double flight_ease = 0.25;
constexpr double homing_ease = 0.4;

// Places along the path.
constexpr double far_turn = 0.98;
constexpr double near_turn = 0.02;
constexpr double look_again = 0.85;

}  // namespace

void boomerang_basic::on_create() { alarm[set_out_alarm] = 1; }

void boomerang_basic::on_destroy() {
  // However the flight ends, the thrower may shoot again.
  if (Actor* thrower = M.actor()) thrower->can_shoot = true;
}

void boomerang_basic::on_alarm(int /*slot*/) {
  const Vec2 goal = position() + rt::along(direction, throw_distance);
  if (!set_course(goal) || mpath.length() > longest_way_out) destroy();
}

void boomerang_basic::on_step() {
  const Actor* thrower = M.actor();
  if (!thrower) return destroy();
  image_angle += spin * time_factor();
  depth = -y - cell_size;

  switch (player_return) {
    case Leg::outward: return fly_out();
    case Leg::back: return fly_back();
    case Leg::homing: return home_in(thrower->position());
  }
}

void boomerang_basic::on_collisions() {
  striker_basic::on_collisions();
  for (entity& creature : rt::touching<entity>(*this)) {
    if (M.is(creature)) {
      // On the way out it still overlaps the thrower, so a touch counts as a catch only on the
      // later legs.
      if (player_return != Leg::outward) return destroy();
    } else if (player_return != Leg::homing) {
      Deal_Damage(*this, creature);
    }
  }
  if (player_return == Leg::outward && rt::place_meeting(*this, position(), Obj::breakable_basic)) {
    player_return = Leg::back;
  }
}

bool boomerang_basic::set_course(Vec2 goal) {
  mpath =
      dungeon().MPGrid.find_path(position(), goal, rt::Moves::with_diagonals).value_or(rt::Path());
  progress_ = 0;
  return !mpath.empty();
}

void boomerang_basic::glide(double toward, double share) {
  // Steps that come before the course is laid have nothing to follow.
  if (mpath.empty()) return;
  const Vec2 from = position();
  progress_ = dlerp(progress_, toward, share, time_factor());
  move_to(mpath.at(progress_));
  // Its hits knock the victim the way it flies.
  if (position() != from) direction = rt::direction_to(from, position());
}

void boomerang_basic::fly_out() {
  const double set_out = progress_;
  const Vec2 from = position();
  glide(1, flight_ease);
  // The path grid knows nothing of doors.
  if (rt::hits(rt::Line{from, position()}, Obj::door)) {
    // Progress and position go back together, or the return would start from a place beyond the
    // door.
    progress_ = set_out;
    move_to(from);
    player_return = Leg::back;
  }
  // Easing only approaches 1, so the turn comes a little early: at a quarter of the rest per tick,
  // 0.98 is passed after 14 ticks.
  if (progress_ >= far_turn) player_return = Leg::back;
}

void boomerang_basic::fly_back() {
  glide(0, flight_ease);
  if (progress_ > near_turn) return;
  player_return = Leg::homing;
  // An empty path makes home_in lay one to the thrower.
  mpath.clear();
}

void boomerang_basic::home_in(Vec2 thrower) {
  if (mpath.empty() && !set_course(thrower)) return destroy();
  glide(1, homing_ease);
  // At 0.4 of the rest per tick the progress runs 0.4, 0.64, 0.78, 0.87, so a new path to where
  // the thrower stands by then is laid about every four ticks.
  if (progress_ >= look_again) mpath.clear();
}

}  // namespace mv
