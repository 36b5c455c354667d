/*
 * Sets up the fire mage's arena and shows his flames and his flinching. The controller spawns the
 * lava floor, which draws two strips whose shared width pulses. The mage burns on his own alarm
 * and flinches at melee weapons, leaving other collisions to breakable_basic.
 */
#include "actors/bosses/pyromancer.h"

#include <limits>

#include "actors/objects/lava.h"
#include "asset_numbers.h"
#include "effects/depths.h"
#include "effects/particles.h"
#include "runtime/collision/collisions.h"

namespace mv {
namespace {

constexpr int flame_alarm = 0;

}  // namespace

void pyromancer_controller::on_create() { rt::spawn<pyromancer_lava_floor>(); }

void pyromancer_lava_floor::on_create() { depth = Depth::rugs; }

void pyromancer_lava_floor::on_step() {
  constexpr double breath = 3, breath_rate = 0.02;
  pulse = rt::nearest(std::abs(std::cos(cycle) * breath));
  // Wrapped at the breath's own period, so that it never skips a beat.
  cycle = std::fmod(cycle + breath_rate, std::numbers::pi);
}

void pyromancer_lava_floor::on_draw() {
  constexpr double side = 352, least_width = 48;
  const double width = least_width + pour + pulse;
  const double shore = side - width;
  draw_lava({0, 0, side, width});
  // Starts below the top strip, so the corner is not drawn twice. With pour 0 and pulse 3 the
  // width is 51, and this strip begins at x 301.
  draw_lava({shore, width, side, side});
}

void Pyromancer::on_create() {
  breakable_basic::on_create();
  maxshake = std::numeric_limits<double>::infinity();
  image_speed = 0.5;
  alarm[flame_alarm] = 1;
}

void Pyromancer::on_alarm(int /*slot*/) {
  constexpr int flame_interval = 5;
  constexpr Vec2 blaze{16, 16};
  // Rearmed even during a freeze, which withholds only the flames.
  alarm[flame_alarm] = flame_interval;
  if (!timing().frozen()) Pburst(psys_above, Rect::around(position(), blaze), Fx::rising_flame);
}

void Pyromancer::on_collisions() {
  // Without the sprite check, a weapon that stays in contact would restart the flinch every step.
  if (sprite_index != Spr::pyromancer_hit_spr &&
      rt::hits(rt::Placed(*this), Obj::melee_weapon_basic)) {
    sprite_index = Spr::pyromancer_hit_spr;
    image_index = 0;
  }
  breakable_basic::on_collisions();
}

void Pyromancer::on_animation_end() { sprite_index = Spr::pyromancer_idle_spr; }

}  // namespace mv
