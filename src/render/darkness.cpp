/*
 * Builds a surface of darkness and lays it over the world. In a build, Shadow_Screen first lets
 * Shadow_Buffer renew the list of wall torches if a scan is due, then draws mist, cuts holes at
 * the lights and adds coloured glows; mist drawn any later would cover the holes. draw_darkness
 * puts the result on the view. Both work out covered_area from the current view, so the view must
 * not move between them.
 */
#include "render/darkness.h"

#include <utility>

#include "actors/creatures/offscreen.h"
#include "actors/weapons/bolt.h"
#include "asset_numbers.h"
#include "core/chance.h"
#include "core/colours.h"
#include "core/dungeon.h"
#include "core/numbers.h"
#include "effects/lights.h"
#include "effects/particles.h"
#include "effects/scene.h"
#include "render/surfaces.h"
#include "runtime/particles/particles.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

constexpr double mist_parallax = 0.65;
constexpr double thinnest_mist = 0.855;
constexpr double thickest_mist = 0.95;
/// Enough cold light that walls and floor can still be told apart in the mist.
constexpr Colour gloom = rt::rgb(17, 18, 26);

// Scales of the light sprite.
constexpr double glow_scale = 0.21;  // for each unit of `lummy`
constexpr double player_glow = 1.0 / 3;
constexpr double torch_hole_scale = 0.2;
constexpr Vec2 torch_glow_scale{0.18, 0.15};
constexpr double torch_glow_strength = 0.7;

// From a torch's top-left corner.
constexpr Vec2 torch_light{7, 8};
constexpr Vec2 torch_flame{8, 9};
// Lets a campfire share the torch offsets: a fire at (100, 100) is treated as a torch with its
// corner at (92, 94), so its light falls at (99, 102).
constexpr Vec2 campfire_to_torch{-8, -6};
/// A torch's picture hangs on the wall's face, so where the face shows its flame burns lower.
constexpr Vec2 down_to_the_face{0, 6};

constexpr int scan_margin = 2;  // cells

/// The part of the room that the layer covers. It moves by whole pixels, so lights stand still.
Rect covered_area() {
  const Vec2 view = rt::world().view().position;
  // A view starting at x = 10.7 gives a corner at 10 - 2 = 8. The surface is 4 wider than the
  // view, so it still reaches 1.3 past the view's right edge.
  const Vec2 corner{std::floor(view.x) - darkness_margin, std::floor(view.y) - darkness_margin};
  return Rect::at(corner, darkness_size);
}

void draw_light(Vec2 at, rt::Scale scale, double alpha = 1, Colour colour = Col::black) {
  rt::gfx().draw_sprite(Spr::light_spr, at, {.scale = scale, .colour = colour, .alpha = alpha});
}

void draw_mist() {
  // Brings the wave from -1..1 to 0..1: a wave of 0 gives a breath of 0.5 and an alpha of 0.9025.
  const double breath = (1 + yvector(phases().alp)) / 2;
  // The anchor follows the view at 0.35 of its speed: when the view moves 100 pixels the anchor
  // moves 35, so the mist slips back 65 on the screen.
  const Vec2 anchor = rt::nearest(covered_area().corner() * (1 - mist_parallax));
  rt::gfx().draw_sprite_tiled(Spr::mist_spr, anchor,
                              {.frame = rt::nearest(phases().fog_index),
                               .alpha = rt::lerp(thinnest_mist, thickest_mist, breath)});
  const auto tint = rt::gfx().use(rt::Blend::tint);
  rt::gfx().fill_rect(covered_area(), gloom);
}

/// Calls `light` with the top-left corner of every campfire and lit wall torch.
void for_each_torch(void (*light)(Vec2)) {
  for (const rt::Instance& fire : rt::instances_of(Obj::campfire)) {
    light(fire.position() + campfire_to_torch);
  }
  // Campfires burn whatever this flag says; it puts out the wall torches alone.
  if (!graphics_controller().torches_lit) return;
  for (const Cell torch : darkness().torch_buffer) {
    // Below the bottom row there is no cell, so the lookup is held to the floor.
    const Cell below = held_to_floor(torch + cardinal_direction[Side::down]);
    const bool face_shows = dungeon().tiles[Layer::wall][below] == Tile::none;
    light(corner_of(torch) + (face_shows ? down_to_the_face : Vec2{}));
  }
}

void draw_torch_pre(Vec2 corner) {
  draw_light(corner + torch_light, phases().candle_scale * torch_hole_scale, phases().candle_glow);
}

void draw_torch(Vec2 corner) {
  draw_light(corner + torch_light, torch_glow_scale * phases().candle_scale,
             phases().candle_glow * torch_glow_strength, firelight);
  // The flame particles are rolled for TF_update times in a build: 0 gives none, and 3 gives up to
  // three bursts.
  for (int tick = 0; tick < timing().TF_update; ++tick) {
    if (!risk(2, rt::particles().random())) continue;
    Pburst(psys_above, corner + torch_flame, static_cast<Fx>(graphics_controller().torch));
    shimmer(corner + half_cell);
  }
}

void cut_holes() {
  const auto subtract = rt::gfx().use(rt::Blend::subtract);
  for (const glow_basic& glow : rt::instances_of<glow_basic>()) {
    draw_light(glow.glow_centre(), glow.lummy * glow_scale, glow.glow_alpha);
  }
  for (const magic_bolt_basic& bolt : rt::instances_of<magic_bolt_basic>()) {
    draw_light(bolt.position() + half_cell, bolt.lummy * glow_scale);
  }
  if (const rt::Instance* player = rt::first_of(Obj::player)) {
    draw_light(player->position(), player_glow);
  }
  for (const auto& light : rt::instances_of<nonactive_invisible_light>()) {
    draw_light(light.position(), light.glow);
  }
  for (const auto& light : rt::instances_of<invisible_light>()) {
    draw_light(light.position(), light.glow);
  }
  for_each_torch(draw_torch_pre);
}

void add_glows() {
  const auto tint = rt::gfx().use(rt::Blend::tint);
  for (const glow_color_basic& glow : rt::instances_of<glow_color_basic>()) {
    draw_light(glow.glow_centre(), glow.lummy * glow_scale, glow.glow_alpha, glow.glow_color);
  }
  for_each_torch(draw_torch);
}

}  // namespace

void Shadow_Screen() {
  Surface_Check(SurfaceIndex::darkness);
  if (!surfaces().screen.exists()) return;
  Shadow_Buffer();

  Darkness& state = darkness();
  const auto target = rt::gfx().target(surfaces().screen);
  const auto room = rt::gfx().view(covered_area());
  // The first build alone clears the surface. Later ones paint over the last picture, and as the
  // mist's alpha stays below 1, some of that picture shows through.
  if (!std::exchange(state.shadow_refreshed, true)) rt::gfx().clear();
  if (graphics_controller().mist) draw_mist();
  if (graphics_controller().shadow) cut_holes();
  add_glows();
  state.torchy = (state.torchy + 1) % Darkness::builds_per_scan;
}

void Shadow_Buffer() {
  Darkness& state = darkness();
  // `torchy` runs from 0 to 6 and is advanced at the end of a build, so a new floor's first scan
  // comes with its seventh build. Until then the list holds no wall torches.
  if (state.torchy != Darkness::builds_per_scan - 1) return;
  state.torch_buffer.clear();

  const Cell first = nearest_cell(rt::world().view().position / cell_size);
  // Both ends are inclusive, hence the 1 taken off: 20 cells starting at 10 end at 29, and the
  // margin widens that to 8 to 31.
  const Cell last = first + nearest_cell(darkness_size / cell_size) - Cell{1, 1};
  const Region block =
      Region{first.x, first.y, last.x, last.y}.grown(scan_margin).clipped(whole_floor);
  for (int y = block.y1; y <= block.y2; ++y) {
    for (Cell cell{block.x1, y}; cell.x <= block.x2; ++cell.x) {
      const int entry = offscreen().torch_array[cell];
      if (holds_creature(entry)) Clockwork_Rogue_Playit(object_of(entry), cell);
      const bool lit = entry == Tile::wall_torch && explored().seen(cell);
      // Rows are read from the top, so once 20 torches are listed the lower ones stay unlit, while
      // creatures in the block are still handled.
      if (lit && state.torch_buffer.size() < Darkness::most_torches)
        state.torch_buffer.push_back(cell);
    }
  }
}

void draw_darkness() {
  const auto light = rt::gfx().use(rt::Blend::light);
  const auto smooth = rt::gfx().use(rt::Filter::smooth);
  rt::gfx().draw_surface(surfaces().screen, covered_area().corner());
}

}  // namespace mv
