/*
 * Turns one tick of input into a step for the player. Unless the inventory is open,
 * player_movement picks a handler for the input in use, which sets heading, speed and walking
 * animation, and check_move then tries the step against the walls. Keys and gamepad share steer,
 * while touch keeps its finger, origin and deflection in the Aiming state between ticks. The
 * camera comes last, because it is handed the step that check_move has just stored.
 */
#include "actors/player/walking.h"

#include <utility>

#include "actors/inventory/bag.h"
#include "actors/player/aiming.h"
#include "actors/player/player.h"
#include "actors/player/tutorial.h"
#include "core/camera.h"
#include "core/controls.h"
#include "core/display.h"
#include "core/floor_flow.h"
#include "core/numbers.h"
#include "runtime/collision/collisions.h"
#include "runtime/collision/movement.h"

namespace mv {
namespace {

/// Keys and sticks are tuned for this window, and feel the same in any other.
constexpr Vec2 tuning_window{1280, 720};
constexpr double full_deflection = 100;
// A straight key press has length 200, and a diagonal has 100 on both axes, about 141. Both exceed
// full deflection before the dead zone is taken off.
constexpr double key_deflection = 200;
// In diagonals of a HUD unit.
constexpr double dead_zone = 3.5;
constexpr double deflection_per_speed = 5;

constexpr double resting_finger = 10;  // window pixels
constexpr int walking_fingers = 2;

// Shares per tick.
constexpr double acceleration = 0.23;
constexpr double touch_acceleration = 0.1;
constexpr double braking = 0.3;

constexpr double longest_step = 10;
constexpr double push_out_reach = 2;

// pdir is left alone, so the player slides on along the last heading while the speed eases towards
// 0.
void coast(player& self) {
  self.myspeed = dlerp(self.myspeed, 0, braking, time_factor());
  self.image_index = self.image_speed = 0;
}

// The animation follows the share of full speed, so half of espeed plays half of
// walk_frames_per_tick. The test keeps an espeed of 0 out of the division.
void stride(player& self, double pace) {
  if (self.espeed > 0) self.image_speed = pace / self.espeed * walk_frames_per_tick * time_factor();
  Interrupt_Havenstone();
}

/// In [-180, 180).
double clockwise_turn(double from, double to) { return std::fmod(from - to + 540, 360) - 180; }

void steer(player& self, Vec2 stick) {
  const double dpix = Display(tuning_window).dpix;
  double& PDist = aiming().PDist;
  // The dead zone is subtracted, not just tested, so the deflection grows from 0 at its edge
  // instead of jumping.
  PDist = std::clamp(rt::length(stick) - dead_zone * dpix, 0.0, full_deflection);
  if (PDist == 0) return coast(self);

  // With a dpix of 1, a deflection of 10 allows a speed of 2, and espeed caps whatever a wider one
  // would give.
  self.maxspeed = std::min(PDist / (dpix * deflection_per_speed), self.espeed);
  const double heading = rt::direction_to({}, stick);
  const double wanted = self.maxspeed * (1 - clockwise_turn(self.pdir, heading) / 90);
  self.pdir = heading;
  self.myspeed =
      std::clamp(dlerp(self.myspeed, wanted, acceleration, time_factor()), 0.0, self.maxspeed);
  stride(self, self.maxspeed);
}

void pc_movement(player& self) {
  const auto held = [](rt::Key key) { return rt::input().held(key) ? 1.0 : 0.0; };
  const Vec2 keys{held(rt::Key::d) - held(rt::Key::a), held(rt::Key::s) - held(rt::Key::w)};
  const bool diagonal = keys.x != 0 && keys.y != 0;
  steer(self, keys * (diagonal ? key_deflection / 2 : key_deflection));
}

void controller_movement(player& self) {
  steer(self, controls().pad().left_stick() * full_deflection);
}

// A press in the left half claims the stick, and the spot where it lands becomes the origin. If
// both fingers press there in one tick, the loop leaves finger 1 in charge.
void track_movement_stick() {
  Aiming& sticks = aiming();
  for (int number = 0; number < walking_fingers; ++number) {
    const rt::Pointer& finger = rt::input().pointer(number);
    if (!finger.pressed() || finger.gui_position().x >= display().dw / 2) continue;
    sticks.lside = number;
    sticks.move_origin = finger.gui_position();
  }
  // Not the release itself: that may have passed while the inventory was open.
  if (sticks.lside && !rt::input().pointer(*sticks.lside).held()) sticks.lside.reset();
}

void touch_movement(player& self) {
  track_movement_stick();
  Aiming& sticks = aiming();
  if (!sticks.lside) return coast(self);
  const Vec2 finger = rt::input().pointer(*sticks.lside).gui_position();
  sticks.PDist = std::min(rt::distance(sticks.move_origin, finger), full_deflection);
  if (sticks.PDist < resting_finger) return coast(self);

  // At 50 of 100 pixels the limit is half of espeed. Each tick adds a tenth of that limit, so it
  // is reached from rest in ten ticks.
  self.maxspeed = sticks.PDist / full_deflection * self.espeed;
  self.pdir = rt::direction_to(sticks.move_origin, finger);
  self.myspeed =
      std::min(self.myspeed + self.maxspeed * touch_acceleration * time_factor(), self.maxspeed);
  stride(self, self.myspeed);
}

}  // namespace

void player_movement(player& self) {
  // Cleared first because coasting and the open inventory do not set it.
  self.maxspeed = 0;
  // A clinging bug sets its factor anew on every step. Curses may take the speed stat below 0.
  self.espeed = std::max(self.espeed * std::exchange(self.gbugs, 1), 0.0);
  if (flow().inventory_enabled) {
    // check_move still runs below, and with no speed it stores a zero step for the camera.
    self.myspeed = 0;
  } else if (controls().controller_enabled) {
    controller_movement(self);
  } else if (settings().os_base == Platform::desktop) {
    pc_movement(self);
  } else if (settings().os_base == Platform::touch) {
    touch_movement(self);
  }

  self.check_move(unit_vector(self.pdir));
  self.face_direction(self.pdir);
  if (!camera().follows_player()) return;
  const double top_speed = self.GS(Stat::speed);
  view_follow({.position = self.position(),
               .step = self.last_step,
               .speed_share = top_speed > 0 ? self.myspeed / top_speed : 0,
               .entering = self.entering()});
}

// The result says that a tried step ended in a free place, not that the position changed: a zero
// step on open ground also gives true.
bool player::check_move(Vec2 heading) {
  const Vec2 wanted = heading * myspeed * time_factor();
  // Each axis is limited by itself, so a wanted step of (14, 3) becomes (10, 3) and bends a
  // little.
  last_step = {std::clamp(wanted.x, -longest_step, longest_step),
               std::clamp(wanted.y, -longest_step, longest_step)};

  const auto take = [this](Vec2 step) {
    const bool free = !rt::place_meeting(*this, position() + step, Obj::back_controller);
    if (free) move_by(step);
    return free;
  };
  const Vec2 from = position();
  bool moved = take(last_step);
  if (!moved) {
    const bool across = take({last_step.x, 0});
    // The vertical try stands before the `||`, or it would be skipped whenever the horizontal one
    // had succeeded.
    moved = take({0, last_step.y}) || across;
  }
  if (!moved) {
    for (const double way : {0, 90, 180, 270}) rt::move_outside(*this, way, push_out_reach);
  }

  // Positions are compared because `moved` is also true for a zero step.
  if (position() != from) lesson_learnt(TutorialStage::move);
  return moved;
}

}  // namespace mv
