/*
 * Carries out charms, which do their work in on_cast instead of by hitting something. Smoke, blink
 * and butterfly bolts act once and are destroyed in the same call. The path charm finds its way to
 * the stairs in on_cast, keeps it in way_, and draws dots along it in on_step until its time runs
 * out.
 */
#include "actors/weapons/charms.h"

#include "actors/objects/plants.h"
#include "core/camera.h"
#include "core/chance.h"
#include "core/dungeon.h"
#include "core/numbers.h"
#include "core/sound.h"
#include "effects/particles.h"
#include "runtime/collision/collisions.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

constexpr double smoke_trail_spacing = 40;
constexpr double smoke_ticks = 300;
constexpr int clearing_alarm = 0;

constexpr double blink_stride = 2;
constexpr double blink_spark_spacing = 4;

constexpr double butterfly_ring = 16;
constexpr int butterfly_sparkles = 10;

constexpr double path_dots_per_pixel = 0.02;  // each tick
constexpr double most_path_dots = 50;
constexpr double path_dot_scatter = 4;

bool in_room(Vec2 point) { return rt::world().room().bounds().contains(point); }

}  // namespace

void smoke_bolt::on_cast() {
  Charm::on_cast();
  // The search for the wall goes one pixel at a time, and ends on the first point inside a wall or
  // the last one in the room.
  const Vec2 step = unit_vector(direction);
  Vec2 end = position();
  while (in_room(end + step) && !rt::hits(end, Obj::back_controller)) end += step;

  Pburst(psys_above, end, Fx::smoke_cloud, rt::rng().whole(30, 40));
  Pburst(psys_above, BurstArea::line(position(), end), Fx::footstep_dust,
         rt::distance(position(), end) / smoke_trail_spacing);
  Saudio_play_sound_at(Snd::explosion_snd, position());
  // The cloud appears at the far end, but the blocker stands where the bolt was cast.
  rt::spawn<sight_blocker>(position());
  destroy();
}

void sight_blocker::on_create() { Dalarm[clearing_alarm] = smoke_ticks; }

void blink_bolt::on_cast() {
  Charm::on_cast();
  if (Actor* caster = M.actor()) {
    // Doors and props far out of view are resting, but stand in the way all the same.
    rt::world().activate(Obj::solid_basic);
    const Vec2 landing = landing_for(*caster);
    caster->move_to(landing);
    PAugment(Fx::lightning, {.direction = direction});
    // One spark for every 4 pixels, so a jump of 120 makes 30.
    Pburst(psys_above, BurstArea::line(position(), landing), Fx::lightning,
           rt::distance(position(), landing) / blink_spark_spacing);
    if (M.is_player()) view_center();
  }
  destroy();
}

// Tries the caster's own shape at points 2 pixels apart and keeps the last free one, so the caster
// stops short of a wall and cannot pass to free ground behind it. If the first point is blocked,
// the caster stays in place.
Vec2 blink_bolt::landing_for(const Actor& caster) const {
  const Vec2 stride = unit_vector(direction) * blink_stride;
  Vec2 landing = caster.position();
  for (Vec2 next = position(); in_room(next); next += stride) {
    if (rt::place_meeting(caster, next, Obj::back_controller)) break;
    landing = next;
  }
  return landing;
}

void butterbomb::on_cast() {
  // Picked once, before the loop, so the whole swarm has the same wings.
  const rt::SpriteId wings =
      pick({Spr::butterfly_alt0_spr, Spr::butterfly_alt1_spr, Spr::butterfly_alt2_spr});
  for (int left = rt::rng().whole(10, 15); left > 0; --left) {
    auto& released = rt::spawn<butterfly>(position() + unit_vector(rrandom(360)) * butterfly_ring);
    released.M = M.actor();
    released.sprite_index = wings;
  }
  Pburst(psys_above, position(), Fx::butterfly, butterfly_sparkles);
  Charm::on_cast();
  destroy();
}

void destinypather::on_cast() {
  Charm::on_cast();
  // The stairs may be resting too, and have to be active before they are looked up.
  rt::world().activate(Obj::decend);
  const rt::Instance* stairs = rt::first_of(Obj::decend);
  // way_ stays as it was, and on_step still counts down to the end.
  if (!stairs) return;

  // On the cast's frame, when the caster is known. Cast at a wall, the bolt itself lies in it, and
  // no path leads out of a wall.
  const rt::PathGrid& grid = dungeon().MPGrid;
  // The caster is checked here as well, because the next line reads its position.
  const bool walled_in = grid.is_blocked(cell_at(position())) && M.actor();
  const Vec2 from = walled_in ? M.actor()->position() : position();
  way_ = grid.find_path(from, stairs->position() + half_cell, rt::Moves::with_diagonals)
             .value_or(rt::Path());
}

void destinypather::on_step() {
  expire -= time_factor();
  if (expire <= 0) return destroy();
  // A path of 800 pixels gets 16 dots per burst, and from 2500 pixels on the count stays at 50.
  const double dots = std::min(way_.length() * path_dots_per_pixel, most_path_dots);
  for (int tick = 0; tick < timing().TF_update; ++tick) {
    emitter_path_burst_in_view(
        way_,
        {.system = psys_below, .type = Fx::path_dot, .count = dots, .radius = path_dot_scatter});
  }
}

}  // namespace mv
