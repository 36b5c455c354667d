/*
 * Composes the HUD from back to front, with `draw_HUD` as the entry. It draws the gold counter,
 * then the inventory, then `Draw_Overscreen` with everything above that, and at last the item on
 * the pointer. The order of calls decides what covers what. The hero may be null, in which case
 * the parts that need one are left out and the rest is still drawn. Point sampling holds
 * throughout, except where a part asks for smooth sampling itself.
 */
#include "render/hud/hud.h"

#include <fmt/core.h>

#include "actors/inventory/item_picture.h"
#include "actors/inventory/layout.h"
#include "actors/objects/lockpicking.h"
#include "actors/player/player.h"
#include "asset_numbers.h"
#include "core/controls.h"
#include "core/display.h"
#include "core/gui_layout.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "core/text/strings.h"
#include "effects/messages.h"
#include "effects/particles.h"
#include "effects/scene.h"
#include "items/moves.h"
#include "render/hud/aim_marks.h"
#include "render/hud/gauges.h"
#include "render/hud/lettering.h"
#include "render/hud/tutorial_hints.h"
#include "render/inventory/inventory_screen.h"
#include "render/minimap.h"
#include "runtime/graphics/graphics.h"
#include "runtime/particles/particles.h"

// Positions and scales here are in HUD units.

namespace mv {
namespace {

// Kept in the floor state and moved on by `draw_floor_intro` alone.
struct FloorIntro {
  double level_display = 0.01;  ///< rises to 1 as the text fades
};

// Right alignment keeps the "x" in place while the number grows to the left.
void draw_gold_counter(const player& hero) {
  draw_lettering(number_text(hero.GS(Stat::gold)) + "x", PCD(Gui::gold_x, Gui::gold_y),
                 {.font = display().SFont,
                  .scale = PCD(Gui::small_text_xscale, Gui::small_text_yscale),
                  .colour = Col::yellow,
                  .alpha = hud().gold_fadeout,
                  .align = rt::Align::right,
                  .valign = rt::VAlign::middle});
}

void draw_carried_item() {
  constexpr double verb_scale = 0.4;
  const ItemKey carry_object = handling().carry.key;
  // Nothing usable on the pointer means no use box either, and the item's info is not looked up.
  if (!is_allgood(carry_object)) return;

  const Display& d = display();
  const Vec2 box = use_box().centre();
  rt::gfx().draw_sprite(Spr::use_spr, box, {.scale = d.hud_unit()});
  draw_lettering(use_name(get_item_info(carry_object).use), box,
                 {.font = d.readable_font,
                  .scale = d.hud(verb_scale),
                  .colour = Col::cyan,
                  .align = rt::Align::centre,
                  .valign = rt::VAlign::middle});
  // Drawn after the box and its verb, so the item passes over them when it is dragged there.
  draw_item(carry_object, rt::input().mouse().gui_position(), {.scale = d.hud_unit()});
}

void draw_book() {
  constexpr Vec2 corner{26.625, 21};
  constexpr double scale = 0.75;
  constexpr std::array<Vec2, 2> page_corners{{{45, 28}, {107, 28}}};
  // At this scale the wrap width of 420 comes to 50.4 units, so the left page ends at 95.4, short
  // of the right one at 107. A line pitch of 40 comes to 6.4 units.
  constexpr Vec2 text_scale{0.12, 0.16};
  constexpr Colour ink = rt::rgb(30, 30, 70);
  // In font pixels, so that the pages break alike in every window.
  constexpr double page_width = 420;
  constexpr double line_pitch = 40;

  const Display& d = display();
  rt::gfx().draw_sprite(Spr::book_pages_bg, corner * d.hud_unit(), {.scale = d.hud(scale)});
  for (std::size_t side = 0; side < page_corners.size(); ++side) {
    draw_lettering(hud().page[side], page_corners[side] * d.hud_unit(),
                   {.font = d.SFont,
                    .scale = text_scale * d.hud_unit(),
                    .colour = ink,
                    .wrap_width = page_width,
                    .line_spacing = line_pitch});
  }
}

/// What lies under a finger or a held button lets the world show through.
double opacity_of_box(const Rect& box) {
  constexpr double pressed_opacity = 0.35;
  return any_device_mouse_check_button() && range_box(box) ? pressed_opacity : 1;
}

void draw_corner_map(const player& hero) {
  constexpr double box_width = 27;
  const Display& d = display();
  // The box reaches from the top of the minimap down to the bottom of the window. It just decides
  // the opacity, as the map gets its place elsewhere.
  const Rect box{0, PCD[Gui::hud_minimap_y], box_width * d.wf, d.dh};
  draw_minimap_window(hero.position(), opacity_of_box(box));
}

void draw_gauges(const player* hero) {
  constexpr Vec2 box_size{95, 28};
  // One box serves the whole row, so a press on any part of it fades all the gauges together.
  const double opacity = opacity_of_box(Rect::between({1, 1}, box_size * display().hud_unit()));
  if (hero != nullptr) draw_player_heart(*hero, opacity);
  // Mana and boss health come from shared state, so they are drawn without a hero too.
  draw_mana_bar(opacity);
  if (hud().show_boss_health) draw_boss_bar(opacity);
}

void draw_floor_intro() {
  constexpr double fade_share = 0.03;  // a real tick
  constexpr double scale = 0.2;
  double& level_display = floor_state<FloorIntro>().level_display;
  // Each tick covers 3% of what is left, so the text loses half its opacity in about 23 ticks. It
  // runs on real time and goes on while the inventory is open.
  level_display = dlerp(level_display, 1, fade_share, inde_time_factor());
  draw_banner(fmt::format("Meet your fate on#Floor {}", progress().floor_level), scale,
              1 - level_display);
}

/// Only its rim is drawn, since the rest is clear and a whole window of pixels is dear.
void draw_screen_border() {
  constexpr double rim = 5;
  // The side strips start below the top one and end above the bottom one, so that no corner is
  // drawn twice.
  constexpr Rect strips[] = {{0, 0, hud_width, rim},
                             {0, hud_height - rim, hud_width, hud_height},
                             {0, rim, rim, hud_height - rim},
                             {hud_width - rim, rim, hud_width, hud_height - rim}};
  const Vec2 unit = display().hud_unit();
  for (const Rect& strip : strips) {
    // The strip is both the part cut from the sprite and, once scaled, its place in the window.
    // Each piece lands where the whole picture would have put it.
    rt::gfx().draw_sprite_part(Spr::screen_border_bg, strip, strip.corner() * unit,
                               {.scale = unit, .colour = Col::black});
  }
}

void draw_sanity_overlay(const player& hero) {
  const int frame = sanity_overlay_frame(hero.GS(Stat::sanity));
  if (frame == 0) return;  // that one is clear
  rt::gfx().draw_sprite(Spr::sanity_overlay_spr, {},
                        {.frame = frame, .scale = display().hud_unit(), .colour = Col::purple});
}

// With the inventory open, the book, corner map, aiming guide, tutorial and half screen arrows are
// left out. Gauges, touch sticks, border and sanity overlay stay.
void Draw_Overscreen(const player* hero) {
  const bool playing = !flow().inventory_enabled;
  const bool reading = playing && hud().show_book;
  Draw_Lockpicking();
  if (reading) draw_book();
  if (hero != nullptr && playing) draw_corner_map(*hero);
  draw_gauges(hero);
  if (hero != nullptr && playing) draw_aiming_guide(*hero);
  draw_floor_intro();
  if (hero != nullptr) draw_touch_sticks(*hero);
  draw_screen_border();
  if (hero != nullptr) draw_sanity_overlay(*hero);
  // The smoke of cursed items is emitted into this system by `Draw_Inventory`, so drawing it here
  // puts it above the inventory.
  PS(psys_HUD).draw();
  // The tutorial gives way to anything that takes the player's attention: a book, a lock or death.
  if (playing && !reading && !picking_a_lock() && !character().player_dead) draw_tutorial();
  if (playing) draw_half_screen_arrows();
  Draw_HUD_Text();
}

}  // namespace

void draw_HUD() {
  // Held to the end of the function, so it is the sampling that all the parts below start from.
  const auto crisp = rt::gfx().use(rt::Filter::point);
  const player* hero = the_player();
  rt::gfx().draw_sprite(Spr::inventory_button_spr, PCD(Gui::inventory_button_x, Gui::heart_y),
                        {.scale = display().hud_unit()});
  if (hero != nullptr) draw_gold_counter(*hero);
  Draw_Inventory();
  Draw_Overscreen(hero);
  draw_carried_item();  // last, since the log reaches up to the use box at an anvil
}

}  // namespace mv
