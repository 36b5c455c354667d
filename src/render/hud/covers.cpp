/*
 * Draws the layers that can lie over the whole window: the game over screen, the cinema bars and
 * the cover after a return. The first two just read their state, but the return cover also fades
 * its own opacity, so it should run once a drawn frame.
 */
#include "render/hud/covers.h"

#include "actors/player/death.h"
#include "asset_numbers.h"
#include "core/display.h"
#include "core/gui_layout.h"
#include "effects/scene.h"
#include "render/hud/lettering.h"
#include "runtime/graphics/graphics.h"

namespace mv {

void draw_game_over(const game_over& screen) {
  constexpr double title_scale = 0.2;
  const Display& d = display();
  {
    // The inner block ends the smooth sampling before the flames are drawn.
    const auto smooth = rt::gfx().use(rt::Filter::smooth);
    rt::gfx().draw_sprite(Spr::game_over_title_spr, PCD(Gui::centre_x, Gui::centre_y),
                          {.scale = d.hud(title_scale)});
  }
  rt::gfx().draw_sprite_stretched(screen.sprite_index,
                                  {0, d.dh - PCD[Gui::flames_height], d.dw, d.dh},
                                  {.frame = screen.image_index});
  if (screen.blacked_out()) rt::gfx().fill_rect(d.bounds(), Col::black);
}

void draw_cinema_bars() {
  constexpr double half_a_bar = 10;  // HUD units
  if (screen_effects().bar_shift <= 0) return;
  const Display& d = display();
  // The bars mirror each other: a shift of 4 puts them 6 units beyond the top and bottom edges,
  // and a shift of 10 exactly on them.
  const double inset = screen_effects().bar_shift - half_a_bar;
  rt::Look look{.scale = d.hud_unit(), .colour = Col::black};
  rt::gfx().draw_sprite(Spr::cinema_bar_spr, d.hud(0, inset), look);
  look.frame = 1;
  rt::gfx().draw_sprite(Spr::cinema_bar_spr, d.hud(0, hud_height - inset), look);
}

void draw_return_cover() {
  constexpr double fade_share = 0.3;  // a drawn frame
  constexpr double too_faint = 0.001;
  constexpr double text_scale = 0.35;
  // A reference, so the fade below is written back to the shared state.
  double& opacity = screen_effects().screen_return;
  if (opacity <= 0) return;
  rt::gfx().fill_rect(display().bounds(), Col::black, opacity);
  draw_banner("Returning to game...", text_scale, opacity);
  opacity = rt::lerp(opacity, 0, fade_share);
  // The fade only approaches zero, so it needs a cut-off. From 1 it goes 0.7, 0.49 and so on, and
  // is cleared after 20 drawn frames.
  if (opacity < too_faint) opacity = 0;
}

}  // namespace mv
