/*
 * Runs the small visual objects: a wisp that plays once, drops of blood, and distortions that
 * drift after the player. A drop follows a phase angle through its flight and destroys itself on
 * landing; its destroy event then marks the floor and any water there. The psionic types share one
 * drifting step and differ in how they are set up.
 */
#include "effects/apparitions.h"

#include <algorithm>
#include <cmath>

#include "core/chance.h"
#include "core/floor_flow.h"
#include "core/timing.h"
#include "effects/decal_layer.h"
#include "runtime/collision/collisions.h"
#include "runtime/host/dialogs.h"
#include "runtime/host/host.h"
#include "runtime/input/input.h"

namespace mv {
namespace {

/// Each from 0 to 255.
Colour from_hsv(int hue, int saturation, int value) {
  // A channel starts at its own place on a wheel of six sectors and loses colour as `absence`
  // nears 1. At full saturation and value, hue 0 gives sectors 5, 3 and 1, so absences 0, 1 and 1:
  // pure red. Hue 85 moves on by two sectors and gives pure green.
  constexpr double full = 255, sectors = 6;
  const auto channel = [&](double first_sector) {
    const double sector = std::fmod(first_sector + hue / full * sectors, sectors);
    const double absence = std::clamp(std::min(sector, 4 - sector), 0.0, 1.0);
    return rt::nearest_int(value * (1 - saturation / full * absence));
  };
  return rt::rgb(channel(5), channel(3), channel(1));
}

Vec2 up_to(double reach) {
  const double x = rt::rng().real(reach);
  return {x, rt::rng().real(reach)};
}

}  // namespace

void soul_escape::on_create() {
  depth = -y;
  // Sets the animation speed at once, so the first frame does not run at the default.
  on_step();
}

void soul_escape::on_step() {
  constexpr double frames_per_tick = 1.0 / 3;
  image_speed = frames_per_tick * time_factor();
}

void blood_splash::on_create() {
  constexpr double lowest = 5, highest = 12, spread = 4;
  height = rt::rng().real(lowest, highest);
  x += drandom(spread);
  image_blend = Col::red;
  friction = 0.3;
}

void blood_splash::on_step() {
  constexpr double landed = 630, degrees_per_step = 15;
  constexpr double lift = 24;
  // `z` swings from -3 at 270 degrees to -1 at 450 and back to -3 at 630. With a height of 8, the
  // drop starts at `start.y`, climbs 16 pixels and returns, and its scale peaks at 3.
  const double z = std::sin(rt::radians(rise)) - 2;
  const double scale = (z + 2) / 4 * height + 1;
  y = start.y - lift - z * height;
  depth = -y;
  image_scale = {scale, scale};
  if (rise > landed) return destroy();
  rise += degrees_per_step;
}

void blood_splash::on_destroy() {
  constexpr double stain_reach = 3, strongest_stain = 0.2, tint_share = 0.1;
  // Clearing a floor destroys its drops too, and those must not leave marks.
  if (flow().tearing_down) return;
  const Vec2 corner = position() - up_to(stain_reach);
  // The corners are drawn on opposite sides of the drop, so the stain encloses it and is at most 6
  // pixels a side.
  const Rect stain = Rect::between(corner, position() + up_to(stain_reach));
  stain_floor(stain, image_blend, rt::rng().real(strongest_stain));
  if (rt::Instance* pool = rt::first_hit(position(), Obj::water)) {
    pool->image_blend = rt::mix(pool->image_blend, image_blend, tint_share);
  }
}

void psionic_draw_basic::on_step() {
  constexpr double drift = 0.16;  // pixels a step
  // Aims afresh at each step. With no player it keeps its last course.
  if (const rt::Instance* hero = rt::first_of(Obj::player)) {
    direction = rt::direction_to(position(), hero->position());
    speed = drift;
  }
}

void psionic_sphere::on_create() {
  image_speed = 0.5;
  image_alpha = 0.1;
}

void psionic_sphere::on_input() {
  if (!rt::input().pressed(rt::Key::f1)) return;
  const auto ask = [](std::string_view what) {
    return std::clamp(rt::host().dialogs().ask_number(what, 0), 0, 255);
  };
  // Named variables fix the order of the questions; C++ does not order the arguments of a call.
  const int hue = ask("hue");
  const int saturation = ask("saturation");
  image_blend = from_hsv(hue, saturation, ask("value"));
}

void psionic_test::on_create() {
  image_scale = {0.16, 0.16};
  image_speed = 0;
}

}  // namespace mv
