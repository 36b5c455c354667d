/*
 * Draws the loading screen at full strength while a floor loads, then eases it away over the
 * finished floor. The fade is kept between calls, so the drawing must go on being called after
 * loading ends.
 */
#include "render/loading_screen.h"

#include "asset_numbers.h"
#include "core/display.h"
#include "core/floor_flow.h"
#include "core/numbers.h"
#include "render/hud/lettering.h"
#include "runtime/graphics/graphics.h"

namespace mv {
namespace {

constexpr double fade_share = 0.1;         // a real tick
constexpr double too_faint = 0.5 / 255;    // easing never reaches 0 by itself
constexpr Vec2 bar_at{5, hud_height - 2};  // HUD units
constexpr double bar_opacity = 0.85;
constexpr double text_scale = 0.32;

}  // namespace

void draw_loading_screen() {
  LoadingScreen& screen = loading_screen();
  double& fade = screen.loading_fade;
  if (!flow().show_loading)
    fade = fade < too_faint ? 0 : dlerp(fade, 0, fade_share, inde_time_factor());
  // An exact test is enough, because the line above sets a faint fade to 0 outright.
  if (fade == 0) return;

  const Display& d = display();
  const int last_frame = rt::sprites().frame_count(Spr::loading_bar_spr) - 1;
  rt::gfx().draw_sprite_stretched(Spr::loading_bg, d.bounds(), {.alpha = fade});
  rt::gfx().draw_sprite(Spr::loading_bar_spr, bar_at * d.hud_unit(),
                        {.frame = last_frame * screen.load_progress / 100,
                         .scale = d.hud_unit(),
                         .colour = screen.load_color,
                         .alpha = bar_opacity * fade});
  draw_banner(screen.debug_load_scripts, text_scale, fade);
}

}  // namespace mv
