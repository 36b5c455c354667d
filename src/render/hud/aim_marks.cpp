/*
 * Draws the marks of the controls in window coordinates, reading the shared aiming state without
 * changing it. The guide starts from the hero's room position and is converted with `room_to_gui`,
 * while the sticks start from origins noted where the touch began. An empty `AIM` hides the guide,
 * and each stick depends on its own side being held.
 */
#include "render/hud/aim_marks.h"

#include "actors/player/aiming.h"
#include "actors/player/player.h"
#include "asset_numbers.h"
#include "core/display.h"
#include "core/gui_layout.h"
#include "core/numbers.h"
#include "core/settings.h"
#include "runtime/collision/collisions.h"
#include "runtime/graphics/graphics.h"
#include "runtime/host/host.h"

namespace mv {
namespace {

/// Dots up to the wall ahead: the further it is, the more and the fainter.
void draw_bow_guide(Vec2 archer, double aim) {
  // In room pixels.
  constexpr double bow_reach = 10;
  // The tip lies 15 room pixels out for one dot and 35 for five, and the probe runs 8 further.
  constexpr double dot_pitch = 5;
  constexpr double look_ahead = 8;
  constexpr int dots_when_invisible = 6;
  constexpr double opacity = 0.9;

  // Each probe contains the shorter ones, so the first hit belongs to the nearest wall and ends
  // the search. If even the probe for five dots hits nothing, no guide is drawn. The opacity falls
  // from 0.75 at one dot to 0.15 at five, and would be zero at six, where the loop stops.
  for (int dots = 1; dots < dots_when_invisible; ++dots) {
    const Vec2 tip = archer + rt::along(aim, bow_reach + dots * dot_pitch);
    const rt::Line flight{archer, tip + rt::along(aim, look_ahead)};
    if (!rt::hits(flight, Obj::back_controller)) continue;
    return rt::gfx().draw_sprite(Spr::aim_bow_guide_spr, room_to_gui(tip),
                                 {.frame = dots,
                                  .scale = PCD(Gui::aim_xscale, Gui::aim_yscale),
                                  .angle = aim,
                                  .alpha = opacity * (1 - 1.0 * dots / dots_when_invisible)});
  }
}

// The opacity follows the platform in the settings, not the host system that `draw_aiming_guide`
// asks about.
void draw_plain_pointer(Vec2 from, double aim) {
  constexpr double beside_a_reticle = 0.35;
  constexpr double alone = 0.8;
  rt::gfx().draw_sprite(
      Spr::aim_pointer_spr, room_to_gui(from),
      {.scale = PCD(Gui::aim_xscale, Gui::aim_yscale),
       .angle = aim,
       .alpha = settings().os_base == Platform::desktop ? beside_a_reticle : alone});
}

void draw_movement_stick(const player& hero) {
  constexpr double nearly_full_speed = 0.05;
  const Vec2 origin = aiming().move_origin;
  const Vec2 unit = display().hud_unit();
  // Within 0.05 of the speed stat counts as full speed, so the two need not be exactly equal.
  const bool flat_out = hero.myspeed >= hero.GS(Stat::speed) - nearly_full_speed;
  rt::gfx().draw_sprite(Spr::touch_stick_base_spr, origin,
                        {.frame = flat_out ? 1 : 0, .scale = unit});
  // The arrow stands halfway along `PDist`, so it moves half as far as that distance grows.
  rt::gfx().draw_sprite(Spr::touch_stick_arrow_spr,
                        origin + unit_vector(hero.pdir) * aiming().PDist / 2,
                        {.scale = unit, .angle = hero.pdir});
}

/// A chain, pinned where the finger came down.
void draw_fire_stick(int pointer, double aim) {
  constexpr double link_length = 4;  // room pixels
  const Vec2 origin = aiming().fire_origin[pointer];
  const Vec2 finger = rt::input().pointer(pointer).gui_position();
  const double pitch = link_length * display().vwf;
  const rt::Look look{.scale = display().room_pixel(), .angle = aim};

  // Whole links that fit between the pin and the finger: at a pitch of 12, a finger 50 away gives
  // 4, the last at 48. Closer than one pitch leaves the bare pin. The finger sets the length
  // alone, as the direction comes from the aim.
  const int links = rt::floor_int(rt::distance(origin, finger) / pitch);
  for (int link = 1; link <= links; ++link) {
    rt::gfx().draw_sprite(Spr::touch_chain_link_spr, origin + unit_vector(aim) * pitch * link,
                          look);
  }
  // Drawn last, so that the pin lies over the start of the chain.
  rt::gfx().draw_sprite(Spr::touch_spike_pin_spr, origin, look);
}

}  // namespace

void draw_aiming_guide(const player& hero) {
  const std::optional<double> aim = aiming().AIM;
  // Past this line the aim has a value, which both dereferences below rely on.
  if (!aim || (rt::host().os() == rt::Os::windows && rt::input().mouse().held())) return;
  const auto smooth = rt::gfx().use(rt::Filter::smooth);
  if (aiming().launcher_index == AimGuide::bow) {
    draw_bow_guide(hero.position(), *aim);
  } else {
    draw_plain_pointer(hero.position(), *aim);
  }
}

void draw_touch_sticks(const player& hero) {
  const Aiming& sticks = aiming();
  if (sticks.lside) draw_movement_stick(hero);
  // `rside` is tested for being present, so pointer 0 counts too. Without an aim the chain lies
  // along angle 0.
  if (sticks.rside) draw_fire_stick(*sticks.rside, sticks.AIM.value_or(0));
}

void draw_half_screen_arrows() {
  constexpr double opacity = 0.8;
  const auto smooth = rt::gfx().use(rt::Filter::smooth);
  rt::gfx().draw_sprite(
      Spr::half_screen_arrow_spr, {PCD[Gui::centre_x], 0},
      {.scale = PCD(Gui::edge_arrow_xscale, Gui::top_arrow_yscale), .alpha = opacity});
  rt::gfx().draw_sprite(
      Spr::half_screen_arrow_spr, PCD(Gui::centre_x, Gui::bottom_arrow_y),
      {.scale = PCD(Gui::edge_arrow_xscale, Gui::bottom_arrow_yscale), .alpha = opacity});
}

}  // namespace mv
