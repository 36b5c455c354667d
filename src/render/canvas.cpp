/*
 * Puts the world's picture on the window in two passes. paint_distortion fills `surfglass` with a
 * neutral grey and paints over it whatever should bend the view. Draw_Main_Canvas then draws
 * `surf` through a shader that samples that layer, so the layer has to be painted first in a
 * frame. Targets, filters, blends and shaders are held by scoped objects and last until the end of
 * their block.
 */
#include "render/canvas.h"

#include "actors/inventory/layout.h"
#include "asset_numbers.h"
#include "core/display.h"
#include "core/gui_layout.h"
#include "core/objects.h"
#include "effects/particles.h"
#include "effects/scene.h"
#include "render/inventory/inventory_screen.h"
#include "render/shaders.h"
#include "render/surfaces.h"
#include "runtime/particles/particles.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

constexpr Colour no_distortion = Col::grey;
constexpr Vec2 hotbar_corner{106, 85};  // room pixels from the view's corner

constexpr int pulse_copies = 8;
constexpr double pulse_growth = 0.02;  // from copy to copy, at the pulse's height
constexpr double pulse_opacity = 0.1;

void draw_psionics() {
  for (const rt::Instance& sphere : rt::instances_of(Obj::psionic_draw_basic)) {
    // The layer is laid out in window pixels, so the sphere's position and its scale are both
    // converted from room pixels.
    rt::gfx().draw_sprite(sphere.sprite_index, room_to_gui(sphere.position()),
                          {.frame = sphere.image_index,
                           .scale = sphere.image_scale * display().room_pixel(),
                           .angle = sphere.image_angle,
                           .colour = sphere.image_blend,
                           .alpha = sphere.image_alpha});
  }
}

void draw_panel_lenses() {
  const Display& d = display();
  const auto lens = [](rt::SpriteId map, Vec2 corner, Gui width, Gui height) {
    rt::gfx().draw_sprite_stretched(map, Rect::at(corner, PCD(width, height)));
  };
  // The hotbar's lens is used only while the inventory is closed. Its corner is in room pixels: at
  // 4 window pixels to each, (106, 85) becomes (424, 340).
  if (!flow().inventory_enabled) {
    return lens(Spr::hotbar_distortion_spr, hotbar_corner * d.room_pixel(), Gui::hotbar_width,
                Gui::hotbar_height);
  }
  lens(Spr::inventory_distortion_spr, PCD(Gui::bag_x, Gui::panel_y), Gui::panel_width,
       Gui::panel_height);
  // Each panel on the left bends what lies behind it, and only where it is shown.
  if (shows_anvil())
    return rt::gfx().draw_sprite_stretched(Spr::anvil_distortion_spr, anvil_panel());
  rt::gfx().draw_sprite_stretched(Spr::level_map_distortion_spr, map_frame());
}

void draw_pulse(double phase) {
  // The sine is brought from -1..1 to 0..1, so growth runs from 0 to 0.02. At its height copy 0
  // still has the window's size, and copy 7 has 1 + 7 * 0.02 = 1.14 times that.
  const double growth = (std::sin(phase) + 1) / 2 * pulse_growth;
  if (growth <= 0) return;
  const Rect window = display().bounds();
  for (int copy = 0; copy < pulse_copies; ++copy) {
    const Rect grown = Rect::around(window.centre(), window.size() / 2 * (1 + copy * growth));
    rt::gfx().draw_surface_stretched(surfaces().surf, grown, {.alpha = pulse_opacity});
  }
}

}  // namespace

void paint_distortion() {
  if (!rt::gfx().draws()) return;
  const auto target = rt::gfx().target(surfaces().surfglass);
  const auto window = rt::gfx().view(display().bounds());
  const auto smooth = rt::gfx().use(rt::Filter::smooth);
  rt::gfx().clear(no_distortion, 1);
  draw_psionics();
  draw_panel_lenses();
  // The offset is where the room's origin falls on the window, which changes as the view moves, so
  // it is set again before each draw.
  PS(psys_glass).offset = room_to_gui({});
  PS(psys_glass).draw();
}

void Draw_Main_Canvas() {
  const ScreenEffects& effects = screen_effects();
  const ShaderUniforms& uniforms = shader_uniforms();
  const auto smooth = rt::gfx().use(rt::Filter::smooth);
  {
    // This block closes before the pulse is drawn, whose copies need blending for their opacity of
    // 0.1 to count.
    const auto opaque = rt::gfx().use(rt::Blend::off);
    const auto shader = rt::gfx().use(uniforms.ASH_Uniforms.shader);
    rt::gfx().set_sampler(uniforms.distortion, surfaces().surfglass);
    rt::gfx().set(uniforms.ASH_Uniforms, Vec2{1.0 * effects.ASH.dead, 1.0 * effects.ASH.inventory});
    // At its fraction of a pixel too, so that the world settles smoothly after a shake.
    const Vec2 shake{effects.shakex, effects.shakey};
    rt::gfx().draw_surface_stretched(surfaces().surf, display().bounds().moved(shake));
  }
  if (effects.screen_pulse) draw_pulse(effects.sp_index);
}

}  // namespace mv
