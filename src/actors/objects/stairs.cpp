/*
 * Holds the ways between floors and the portal's effects. The upper stairs record their corner for
 * the floor, and the ladder is only a tile. Once started, the stairs down hold the real player
 * still while on_step advances a few counters, and on_draw uses those to show a walking figure
 * clipped to the stairwell. The portal shimmers once it has opened, and throws arcs each time its
 * alarm event comes.
 */
#include "actors/objects/stairs.h"

#include <cmath>
#include <vector>

#include "actors/creatures/entity.h"
#include "actors/creatures/sheets.h"
#include "asset_numbers.h"
#include "core/camera.h"
#include "core/chance.h"
#include "core/display.h"
#include "core/floor_flow.h"
#include "effects/depths.h"
#include "effects/lights.h"
#include "effects/particles.h"
#include "effects/scene.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/tiles.h"
#include "runtime/world/instances.h"

namespace mv {
namespace {

/// The player, or with even odds any creature at all.
const entity* arc_target() {
  // Returns null when there is no player or no creature to pick, and the caller then skips the
  // arcs for that round.
  if (risk(2)) return player_entity();
  std::vector<const entity*> creatures;
  for (const entity& creature : rt::instances_of<const entity>()) creatures.push_back(&creature);
  return creatures.empty() ? nullptr : rt::rng().element(creatures);
}

void throw_arc(Vec2 from, Vec2 to) {
  constexpr double spread = 15;
  const double aim = rt::direction_to(from, to);
  // This changes the shared particle type, so it has to be set before each burst. An aim of 90
  // gives directions from 75 to 105.
  PST[Fx::portal_wisp].direction = {aim - spread, aim + spread};
  Pburst(psys_below, BurstArea::line(from, to), Fx::portal_wisp, rt::rng().whole(10, 15));
}

}  // namespace

void ascend::on_create() {
  image_speed = 0;
  depth = Depth::underfoot;
  stairs_up() = {x, y};
}

void decend::on_create() {
  constexpr double glow = 0.25;
  rt::spawn<nonactive_invisible_light>(position() + half_cell).glow = glow;
  depth = Depth::underfoot;
}

void decend::on_step() {
  constexpr double pace = 0.5, sinking = 1.0 / 3;  // pixels a tick
  constexpr double bar_speed = 0.75;
  constexpr double scene_end = 12;
  if (!in_scene_) return;

  camera().view_target = *this;
  // The player is held at the centre on every step, so the walk exists only in the drawing.
  if (entity* hero = player_entity()) hero->move_to(position() + half_cell);
  screen_effects().bar_shift_speed = bar_speed * time_factor();
  char_y += pace * time_factor();
  pxstep += pace * time_factor();
  pystep += sinking * time_factor();
  // The clock runs from -4 at 0.5 a tick, so at a time factor of 1 it passes 12 on the 33rd step.
  // By then the figure has gone 16.5 pixels across and 11 down.
  if (char_y > scene_end) floor_changer().Transition_Player(Exit::stairs_down);
}

void decend::on_draw() {
  constexpr Rect stairwell = Rect::at({-4, -4}, {19, 18});  // from the stairs' corner
  constexpr Vec2 top_step{5, 7};
  draw_self();
  entity* hero = player_entity();
  if (!in_scene_ || hero == nullptr) return;

  // Made on first use, and again whenever the surface no longer exists.
  if (!surfindex.exists()) {
    surfindex = rt::gfx().make_surface(stairwell.size() * display().room_pixel());
  }
  hero->square_direction = Side::right;
  // The clock starts below zero and % keeps the sign in C++, so walk_frames is added before the
  // second %. With 6 frames, -8 would give -2 and then 4.
  hero->image_index = (rt::nearest_int(char_y * 2) % walk_frames + walk_frames) % walk_frames;
  {
    // The inner block ends the redirected target and view before the finished surface is drawn
    // into the room.
    const auto target = rt::gfx().target(surfindex);
    const auto view = rt::gfx().view(Rect::at({}, stairwell.size()));
    rt::gfx().clear();
    // Rounding down makes the figure sink in whole pixels, about one every three ticks, like going
    // down steps.
    draw_entity(*hero, top_step + Vec2{pxstep, std::floor(pystep)});
  }
  // The world is drawn at the view's exact position, so the window needs no shift for its fraction.
  rt::gfx().draw_surface_stretched(surfindex, stairwell.moved(position()));
}

void ladder::on_create() {
  constexpr Rect picture = Rect::at(corner_of({0, 2}), corner_of({1, 1}));
  constexpr double alpha = 0.9;
  rt::gfx().tiles().add({.sheet = Spr::main_tiles_bg,
                         .part = picture,
                         .at = position(),
                         .depth = Depth::ladders,
                         .alpha = alpha});
}

void portal::on_create() { depth = -y; }

void portal::on_step() {
  image_speed = time_factor();
  Delta_Alarm_Step_Basic(*this, Dalarm, arc_alarm);
  // The haze waits until the first animation has ended and switched the sprite to the idle one.
  if (sprite_index != Spr::portal_idle_spr) return;
  const Vec2 zoom = display().room_pixel();
  Pburst(psys_glass, Rect::at(position() * zoom, sprite_size() * zoom), Fx::heat_haze,
         timing().TF_update);
}

void portal::on_animation_end() { sprite_index = Spr::portal_idle_spr; }

void portal::on_user_event(int /*number*/) {
  if (const entity* target = arc_target()) {
    throw_arc(position() + half_cell, target->position());
    throw_arc(target->position(), position() + half_cell);
  }
  // Rearmed whether or not a target was found, with a new random wait of 1 to 4 seconds.
  Dalarm[arc_alarm] = rt::rng().real(1, 4) * ticks_per_second;
}

}  // namespace mv
