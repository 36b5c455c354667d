/*
 * Takes a thrown sword through its flight: up to a point over the target, slowly down while it
 * shrinks, then a fast strike. on_step() refreshes last_seen_ while the target exists, and the
 * stages steer by that point, so a sword that loses its target still has a place to fall. A strike
 * that overlaps the target, or a fall that reaches the floor, destroys the sword, and on_destroy()
 * turns it into an item.
 */
#include "actors/weapons/impailer.h"

#include <utility>

#include "actors/creatures/entity.h"
#include "actors/objects/floor_items.h"
#include "core/floor_flow.h"
#include "effects/depths.h"
#include "runtime/collision/collisions.h"

namespace mv {
namespace {

// Speeds are in pixels a step.
constexpr double flight_speed = 4;
constexpr double creep = 0.1;
constexpr double hover_height = 30;
constexpr double arrival_distance = 2;
constexpr double striking_scale = 1.1;
constexpr double point_up = 90;
constexpr double point_down = 270;

}  // namespace

void impailer::on_create() {
  damage = 100;
  knockback = 2;
  faction = Factions::neutral_carrier;
  image_angle = point_up;
  image_scale = {2, 2};
  depth = Depth::bolts;
  last_seen_ = position();
}

void impailer::on_destroy() {
  // When the whole floor is being torn down, the sword leaves no item behind.
  if (flow().tearing_down) return;
  item_drop(map_index ? map_index : sprite_index, position()).image_angle = point_down;
}

void impailer::on_step() {
  if (target) {
    last_seen_ = target->position();
  } else {
    // This overrides whichever stage was running, and no stage leads back from it.
    stage = Stage::target_lost;
  }

  switch (stage) {
    case Stage::rising: return rise();
    case Stage::dropping: return drop();
    case Stage::striking: image_scale = {1, 1}; return head_for(last_seen_, flight_speed);
    case Stage::target_lost: return fall_to_floor();
  }
}

void impailer::on_collisions() {
  const bool armed = stage == Stage::striking;
  if (!armed || !target || !rt::overlapping(*this, *target)) return;
  Deal_Damage(*this, *target);  // it falls whether or not the blow tells
  destroy();
}

void impailer::head_for(Vec2 goal, double pixels_a_step) {
  direction = rt::direction_to(position(), goal);
  // The cap keeps it from overshooting: 1.5 pixels from the goal it moves 1.5, not 4.
  speed = std::min(pixels_a_step, rt::distance(position(), goal));
}

void impailer::rise() {
  const Vec2 overhead = last_seen_ - Vec2{0, hover_height};
  if (rt::distance(position(), overhead) < arrival_distance) stage = Stage::dropping;
  head_for(overhead, flight_speed);
  image_angle = direction;
}

void impailer::drop() {
  // The first call moves at the initial acc of 4 and leaves 0.1 for the later ones, so the sword
  // hangs almost still.
  head_for(last_seen_, std::exchange(acc, creep));
  image_angle = point_down;
  // The scale stands for height: 30 pixels above the target gives 2, 15 gives 1.5, and less than 3
  // falls under 1.1 and starts the strike.
  const double scale = 1 + (last_seen_.y - y) / hover_height;
  image_scale = {scale, scale};
  if (scale < striking_scale) stage = Stage::striking;
}

void impailer::fall_to_floor() {
  if (rt::distance(position(), last_seen_) < arrival_distance) return destroy();
  // The fall gains 0.1 a step, from 4 if the target went while the sword was rising, or from 0.1
  // if it was already creeping down.
  head_for(last_seen_, acc);
  acc += creep;
  image_angle = point_down;
}

}  // namespace mv
