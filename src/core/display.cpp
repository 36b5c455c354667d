/*
 * Derives the scales between window, HUD, room and title units once, and converts room points with
 * them.
 */
#include "core/display.h"

#include "asset_numbers.h"
#include "core/settings.h"
#include "runtime/graphics/graphics.h"
#include "runtime/host/host.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

constexpr Vec2 title_grid{266, 160};

constexpr EnumArray<Platform, std::string_view, 3> tap_actions{
    {"Click Da Screen!", "Tap Da Screen!", "Press Da Start Button!"}};

}  // namespace

// The scales read dw and dh, and the last two read wf and hf, so the members must stay declared in
// this order. A 400 by 240 window gives wf and hf of 2.
Display::Display(Vec2 window)
    : dw(window.x),
      dh(window.y),
      wf(dw / hud_width),
      hf(dh / hud_height),
      vwf(dw / view_width),
      vhf(dh / view_height),
      TW(dw / title_grid.x),
      TH(dh / title_grid.y),
      dpix(rt::length({wf, hf})),
      screen_ratio(std::sqrt(wf * hf)) {}

void Display_Init() {
  Display& made = run_state<Display>() = Display(rt::host().window_size());
  made.SFont = rt::gfx().make_font(Spr::SFont, {.spacing = -1});
  made.readable_font = rt::gfx().make_font(Spr::readable_font);
  // The platform picks the prompt, so settings must be ready first.
  made.tap_action_string = tap_actions[settings().os_base];
}

Vec2 room_to_gui(Vec2 point) {
  return (point - rt::world().view().position) * display().room_pixel();
}

}  // namespace mv
