/*
 * Works out window geometry for the HUD, the inventory screen and the markers ahead of drawing and
 * keeps it in the floor's `GuiLayout`, which `PCD` reads. `precal_draw` fetches that table and the
 * display and passes both to three helpers, each filling its own entries. No helper reads an entry
 * that another writes, so their order is free, but inside the inventory helper some lines read
 * back earlier ones. The results are plain numbers, so a change of the display leaves them stale
 * until the next call.
 */
#include "core/gui_layout.h"

#include "asset_numbers.h"
#include "core/display.h"
#include "runtime/graphics/sprites.h"

namespace mv {
namespace {

Vec2 size_of(rt::SpriteId sprite) { return rt::sprites().size(sprite); }
// Frames count from 0, so a sprite of 11 frames ends at 10.
double last_frame(rt::SpriteId sprite) { return rt::sprites().frame_count(sprite) - 1; }

void lay_out_hud(GuiLayout& table, const Display& d) {
  const Vec2 hotbar = size_of(Spr::weapon_outline_spr);
  table[Gui::gold_y] = 20 * d.hf;
  table[Gui::heart_x] = 2 * d.wf;
  table[Gui::centre_x] = d.dw * 0.5;
  table[Gui::centre_y] = d.dh * 0.5;
  table[Gui::hotbar_y] = (view_height - 14) * d.vhf;
  table[Gui::inventory_button_x] = (hud_width - 2) * d.wf;
  table[Gui::gold_x] = (hud_width - 1) * d.wf;
  table[Gui::small_text_yscale] = 0.1 * d.hf;
  table[Gui::small_text_xscale] = 0.1 * d.wf;
  table[Gui::mana_bar_y] = 4 * d.hf;
  table[Gui::hud_minimap_y] = d.dh - 27 * d.hf;
  table[Gui::banner_yscale] = 0.2 * d.hf;
  table[Gui::banner_xscale] = 0.2 * d.wf;
  table[Gui::skull_x] = 86 * d.wf;
  table[Gui::skull_y] = 7 * d.hf;
  table[Gui::boss_bar_x] = 93 * d.wf;
  table[Gui::boss_bar_y] = 4 * d.hf;
  table[Gui::hotbar_width] = hotbar.x * d.vwf;
  table[Gui::hotbar_height] = hotbar.y * d.vhf;
  table[Gui::heart_y] = 2 * d.hf;
  // `last_frame` returns a double, so the division keeps its fraction: 11 frames give 0.1 frame
  // per point, and 50 points land on frame 5.
  table[Gui::heart_frames_per_health] = last_frame(Spr::heart_spr) / 100;
  table[Gui::experience_last_frame] = last_frame(Spr::experience_ring_spr);
  table[Gui::mana_bar_x] = 18 * d.wf;
  table[Gui::lock_panel_y] = 34.5 * d.hf;
}

void lay_out_inventory(GuiLayout& table, const Display& d) {
  const Vec2 panel = size_of(Spr::inventory_open_spr);
  const Vec2 anvil = size_of(Spr::anvil_UI_spr);
  // Leaves 9 units below the panel: with a height of 100, `hf` 4 and `dh` 800, the top is 364 and
  // the bottom 764.
  table[Gui::panel_y] = d.dh - (panel.y + 9) * d.hf;
  // Unscaled, and set first because the next two entries are computed from it.
  table[Gui::half_cell] = CS * 0.5;
  table[Gui::half_cell_width] = table[Gui::half_cell] * d.wf;
  table[Gui::half_cell_height] = table[Gui::half_cell] * d.hf;
  table[Gui::cell_pitch_x] = (CS - 1) * d.wf;
  table[Gui::cell_pitch_y] = (CS - 1) * d.hf;
  table[Gui::panel_width] = panel.x * d.wf;
  table[Gui::panel_height] = panel.y * d.hf;
  table[Gui::anvil_width] = anvil.x * d.wf;
  table[Gui::anvil_height] = anvil.y * d.hf;
  // In the map's place on the left: beside the bag, where it would lie, the bag's panel covers it.
  table[Gui::anvil_x] = 5 * d.wf;
  table[Gui::anvil_y] = 23 * d.hf;
  table[Gui::map_x] = 8 * d.wf;
  table[Gui::map_y] = (hud_height * 0.2 + 2) * d.hf;
  table[Gui::map_inner_width] = size_of(Spr::level_map_spr).x - 4;
  table[Gui::panel_x] = d.dw - (panel.x + 19) * d.wf;
  table[Gui::map_frame_width] = 70 * d.wf;
  table[Gui::map_frame_height] = 70 * d.hf;
  table[Gui::count_xscale] = d.wf / 9;
  table[Gui::count_yscale] = d.hf / 9;
  table[Gui::paused_x] = 22 * d.wf;
  table[Gui::paused_y] = 10 * d.hf;
  table[Gui::stats_y] = 25 * d.hf;
  // Must follow `panel_x`, or it would copy a value from before this call.
  table[Gui::bag_x] = table[Gui::panel_x];
}

void lay_out_markers(GuiLayout& table, const Display& d) {
  table[Gui::overlay_side] = room_width_height * cell_size;
  table[Gui::sanity_bubble_cycle] = last_frame(Spr::sanity_bubble_spr);
  table[Gui::sanity_fade_last_frame] = last_frame(Spr::sanity_bubble_fade_spr);
  table[Gui::flames_height] = size_of(Spr::game_over_flames_spr).y * d.hf;
  table[Gui::combo_shadow_xscale] = 0.2 * d.wf;
  // The 13.0 matters: 13 / 60 in whole numbers would be 0.
  table[Gui::combo_shadow_yscale] = 13.0 / 60 * d.hf;
  // Width and height both scale by `hf`, which keeps the bar's proportions when `wf` differs.
  table[Gui::health_bar_width] = 1.2959183673469388 * d.hf * 10;
  table[Gui::health_bar_height] = 1.9375 * d.hf * 3;
  table[Gui::sanity_bubble_scale] = 0.16 * d.wf;
  table[Gui::aim_xscale] = 0.1 * d.wf;
  table[Gui::aim_yscale] = 0.1 * d.hf;
  table[Gui::edge_arrow_xscale] = 0.2 * d.wf;
  table[Gui::bottom_arrow_y] = hud_height * d.hf;
  table[Gui::top_arrow_yscale] = 0.2 * d.hf;
  // A negative scale mirrors the sprite top to bottom, at the size of the top arrow.
  table[Gui::bottom_arrow_yscale] = -0.2 * d.hf;
  table[Gui::notice_xscale] = 0.2 * d.wf;
  table[Gui::notice_yscale] = d.hf / 3;
  table[Gui::lava_cycle] = last_frame(Spr::lava_texture_spr);
}

}  // namespace

void precal_draw() {
  GuiLayout& table = floor_state<GuiLayout>();
  lay_out_hud(table, display());
  lay_out_inventory(table, display());
  lay_out_markers(table, display());
}

}  // namespace mv
