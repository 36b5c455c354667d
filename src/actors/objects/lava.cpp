/*
 * Draws lava and runs the floor hazards made of it. Lava cells and blobs take their frame from the
 * shared `lava_cycle`, so separate pieces bubble together. A blob lasts until its alarm, water or
 * a pit marks it `dead`, and from then on each step fades and shrinks it until it is destroyed.
 */
#include "actors/objects/lava.h"

#include "asset_numbers.h"
#include "effects/depths.h"
#include "effects/scene.h"
#include "runtime/collision/collisions.h"
#include "runtime/collision/movement.h"
#include "runtime/graphics/graphics.h"
#include "runtime/random.h"

namespace mv {

void draw_lava(const Rect& area, double alpha) {
  const Vec2 repeat = rt::sprites().size(Spr::lava_texture_spr);
  const auto corner = [&](Vec2 at) {
    return rt::Vertex{.at = at, .uv = at / repeat, .alpha = alpha};
  };
  // The strip's two triangles share the middle pair of corners, so this order has to stay.
  const rt::Vertex corners[] = {corner({area.left, area.top}), corner({area.right, area.top}),
                                corner({area.left, area.bottom}),
                                corner({area.right, area.bottom})};
  rt::gfx().draw_strip(corners, Spr::lava_texture_spr, phases().lava_cycle);
}

void lava::on_create() { depth = Depth::underfoot; }

void lava::on_step() {
  image_speed = 0;
  image_index = phases().lava_cycle;  // every cell bubbles in step
}

void embers::on_create() { depth = Depth::underfoot; }

void embers::on_step() {
  constexpr double frames_per_tick = 0.25;
  image_speed = frames_per_tick * time_factor();
}

void lava_spatter::on_create() {
  constexpr int hot_frames = 60;
  size = rt::rng().real(0.5, 4);
  direction = rt::rng().real(360);
  speed = 1;
  image_scale *= size * 2 / cell_size;
  friction = image_scale.x / 2;
  depth = Depth::underfoot;
  alarm[0] = hot_frames;
}

void lava_spatter::on_step() {
  constexpr double fade_per_step = 0.025, shrink_per_step = 0.05;
  rt::bounce(*this);
  if (!dead) return;
  fade -= fade_per_step;
  size -= shrink_per_step;
  // A full-strength blob fades out in about 40 steps; one with a size under 2 shrinks away sooner,
  // at 0.5 in about 11.
  if (size < 0 || fade <= 0) destroy();
}

void lava_spatter::on_collisions() {
  constexpr double quenched = 0.5;
  const rt::Placed blob(*this);
  if (const auto* other = rt::first_hit<lava_spatter>(blob)) {
    direction = rt::direction_to(other->position(), position());
    speed = 1;
  }
  const bool wet = rt::hits(blob, Obj::water);
  // Taking the smaller value keeps a blob that stays in water from being set back to 0.5 as it
  // fades.
  if (wet) fade = std::min(fade, quenched);
  if (wet || rt::hits(blob, Obj::pit)) dead = true;
}

}  // namespace mv
