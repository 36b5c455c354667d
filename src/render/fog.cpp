/*
 * Lays black over the finished world once a frame, in two passes. First the minimap surface is
 * blown up to the size of the floor as fog, then each hidden or guild room adds a cover inside its
 * box, around it, or both, as strong as its own two opacities say. Room covers need a player to
 * exist, and the whole pass is skipped while the loading screen shows.
 */
#include "render/fog.h"

#include "actors/objects/room_cover.h"
#include "core/floor_flow.h"
#include "effects/depths.h"
#include "render/darkness.h"
#include "render/surfaces.h"
#include "runtime/world/instances.h"

namespace mv {
namespace {

constexpr double fog_rise = 4;  // like the walls, which stand above their cells

/// A soft edge is made of layers, each a pixel wider than the last.
constexpr std::array edge_layers{1.0, 0.75, 0.25, 0.25};

// The layers overlap, so their blacks add up towards the room. At opacity 1 and with ordinary
// blending, the rings outside the box come to about 0.86, 0.44 and 0.25 from the inside out.
void cover_inside(Rect room, double opacity) {
  constexpr double corner_radius = 4;
  for (const double share : edge_layers) {
    rt::gfx().fill_rounded_rect(room, corner_radius, Col::black, opacity * share);
    room = room.grown(1);
  }
}

// The inverse of `cover_inside`: the hole shrinks from 13 to 10 pixels of margin, so each fainter
// layer reaches a little further inwards.
void cover_outside(const Rect& room, double opacity) {
  constexpr double widest_margin = 13;
  const Rect view = rt::gfx().visible_area();
  Rect hole = room.grown(widest_margin);
  for (const double share : edge_layers) {
    // The side bands take the full height and the other two just the width of the hole. No pixel
    // is darkened twice in one layer, which would show at partial opacity.
    for (const Rect& band : {Rect{view.left, view.top, hole.left, view.bottom},
                             Rect{hole.right, view.top, view.right, view.bottom},
                             Rect{hole.left, view.top, hole.right, hole.top},
                             Rect{hole.left, hole.bottom, hole.right, view.bottom}}) {
      // A hole that reaches past the edge of the view turns that band inside out, with a negative
      // size.
      if (band.width() <= 0 || band.height() <= 0) continue;
      rt::gfx().fill_rect(band, Col::black, opacity * share);
    }
    hole = hole.grown(-1);
  }
}

void draw_cover(const RoomCover& cover) {
  const Rect in = cover.box();
  if (cover.inalpha > 0) {
    cover_inside({in.left - 2, in.top - 2, in.right + 1, in.bottom + 1}, cover.inalpha);
  }
  // The clear hole reaches a pixel past the box on every side, before its soft margins.
  if (cover.outalpha > 0) cover_outside(in.grown(1), cover.outalpha);
}

void Overscreen_Draw() {
  if (flow().show_loading) return;
  Overlay_Tiles_New();
  if (rt::any_of(Obj::player)) {
    for (const RoomCover& cover : rt::instances_of<hidden_room_controller>()) draw_cover(cover);
    for (const RoomCover& cover : rt::instances_of<guild_room_controller>()) draw_cover(cover);
  }
  // Cleared at the end of each drawn pass. The early return while loading leaves the flag as it
  // was.
  darkness().shadow_refreshed = false;
}

}  // namespace

void overlay_controller::on_create() {
  image_speed = 0;
  depth = Depth::fog;
}

void overlay_controller::on_draw() { Overscreen_Draw(); }

void Overlay_Tiles_New() {
  const auto shader = rt::gfx().use(rt::gfx().shader("FOV_Shader"));
  const auto smooth = rt::gfx().use(rt::Filter::smooth);
  // The scale makes one minimap pixel cover one cell, and smooth sampling turns the steps between
  // cells into gradients.
  rt::gfx().draw_surface(surfaces().minimap, {0, -fog_rise},
                         {.scale = cell_size, .colour = Col::black});
}

}  // namespace mv
