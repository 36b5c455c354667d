/*
 * Keeps a floor's precomputed screen geometry in a table of doubles indexed by `Gui`, with `PCD`
 * as a stateless reader over it. `precal_draw` writes the table, and each read through `PCD` looks
 * up the current floor's copy, so the fill has to come before the first read on a floor.
 */
#pragma once

#include "core/basics.h"
#include "core/game.h"

namespace mv {

/// Positions and sizes in window pixels, scales and frame counts: the entries of `PCD`.
enum class Gui {
  gold_y = 2,
  bag_x = 3,
  panel_y = 4,
  heart_x = 10,
  centre_x = 13,
  centre_y = 14,
  hotbar_y = 17,
  inventory_button_x = 21,
  gold_x = 22,
  overlay_side = 23,
  sanity_bubble_cycle = 24,
  sanity_fade_last_frame = 25,
  flames_height = 26,
  combo_shadow_xscale = 27,
  combo_shadow_yscale = 28,
  health_bar_width = 29,
  small_text_yscale = 30,
  small_text_xscale = 31,
  health_bar_height = 34,
  mana_bar_y = 43,
  sanity_bubble_scale = 48,
  hud_minimap_y = 49,
  half_cell_width = 52,
  half_cell_height = 53,
  cell_pitch_x = 54,
  cell_pitch_y = 55,
  aim_xscale = 56,
  aim_yscale = 57,
  banner_yscale = 58,
  banner_xscale = 59,
  skull_x = 60,
  skull_y = 61,
  boss_bar_x = 62,
  boss_bar_y = 65,
  edge_arrow_xscale = 66,
  bottom_arrow_y = 69,
  top_arrow_yscale = 70,
  bottom_arrow_yscale = 71,
  // In unscaled units, unlike `half_cell_width` and `half_cell_height`.
  half_cell = 72,
  hotbar_width = 74,
  hotbar_height = 75,
  panel_width = 80,
  panel_height = 81,
  anvil_width = 82,
  anvil_height = 83,
  anvil_y = 85,
  map_x = 86,
  map_y = 87,
  map_inner_width = 88,
  heart_y = 91,
  notice_xscale = 92,
  notice_yscale = 93,
  heart_frames_per_health = 94,
  experience_last_frame = 95,
  mana_bar_x = 96,
  lava_cycle = 97,
  anvil_x = 98,
  panel_x = 99,
  map_frame_width = 101,
  map_frame_height = 102,
  count_xscale = 103,
  count_yscale = 104,
  paused_x = 106,
  paused_y = 107,
  stats_y = 116,
  lock_panel_y = 117,
  // Follows the highest entry, so it is 118 and sizes the array; it has to stay last and above
  // every number. Gaps in the numbering merely leave slots without a name.
  count,
};

using GuiLayout = EnumArray<Gui, double, static_cast<std::size_t>(Gui::count)>;

/// This floor's layout: `PCD[Gui::anvil_x]`, or two entries at once as `PCD(Gui::map_x,
/// Gui::map_y)`.
inline constexpr struct {
  // Fetches the table on each call rather than holding a reference, which could outlive the
  // floor's state.
  double operator[](Gui entry) const { return floor_state<GuiLayout>()[entry]; }
  Vec2 operator()(Gui x, Gui y) const { return {(*this)[x], (*this)[y]}; }
} PCD;

/// Fills `PCD` for the window's size.
void precal_draw();

}  // namespace mv
