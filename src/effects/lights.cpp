/*
 * Animates the lights that move or drip. The lantern shifts its glow along with its picture, the
 * candles rearm their own alarm, and a flame follows its owner's handle.
 */
#include "effects/lights.h"

#include <cmath>

#include "core/chance.h"
#include "core/timing.h"
#include "effects/particles.h"

namespace mv {

void lantern_tentacle::on_create() {
  constexpr double hanging_height = 24;
  glow_color = Col::cyan;
  lummy = 0.4;
  glow_alpha = 0.3;
  depth = -y - hanging_height;
}

void lantern_tentacle::on_step() {
  constexpr double frames_per_tick = 1.0 / 15, degrees_per_frame = 90;
  constexpr Vec2 lantern{3, 2};  // from the cell's centre
  constexpr double dip = 0.25;
  image_speed = frames_per_tick * time_factor();
  // At a time factor of 1, a swing takes 4 frames of 15 ticks. The glow is at (3, 2) at 90 degrees
  // and at (3, 1.5) at 270.
  swing_index = std::fmod(swing_index + image_speed * degrees_per_frame, 360);
  glow_x = lantern.x + std::cos(rt::radians(swing_index));
  glow_y = lantern.y - (1 - std::sin(rt::radians(swing_index))) * dip;
}

void candles::on_create() {
  image_speed = 0.5;
  await_drip();
}

void candles::on_alarm(int /*slot*/) {
  constexpr Vec2 left_wick{3, 10}, right_wick{12, 10};
  Pburst(psys_above, position() + pick({left_wick, right_wick}), Fx::candle_drip);
  await_drip();
}

void candles::await_drip() {
  constexpr int soonest = 60, latest = 179;  // frames
  alarm[0] = rt::rng().whole(soonest, latest);
}

void flame::on_create() {
  constexpr double upright = 270;
  image_angle = upright;
}

void flame::on_destroy() {
  // The owner may be inactive, gone or no `flame_bearer`; the cast gives null for the last two.
  if (auto* bearer = dynamic_cast<flame_bearer*>(M.get_even_inactive())) bearer->S.reset();
}

void flame::on_end_step() {
  constexpr Vec2 overhead{0, -3};
  if (!M) return destroy();
  move_to(M->position() + overhead);
}

}  // namespace mv
